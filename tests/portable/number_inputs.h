// SPDX-License-Identifier: MIT
// The values the portability checks convert: the sweep's single-precision patterns, the
// fuzz seeds, and doubles placed where the rounding changes its way of working.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace portable {

// The single-precision patterns of a sweep with this sample (1: all 2^32), as doubles,
// infinities and NaNs left out, for pattern indices [begin, end).
std::vector<double> SweepValues(std::uint32_t sample, std::uint64_t begin, std::uint64_t end);
std::uint64_t SweepCount(std::uint32_t sample);

// The values of the FloatToStrF fuzz seeds in `folder`, read as the fuzz target reads them.
std::vector<double> SeedValues(const std::filesystem::path& folder);

// Powers of ten and their neighbours, halves of the last kept digit, the bounds of 2^52,
// 2^64 and 2^128, and a fixed spread of random doubles up to 2^130, with both signs.
std::vector<double> EdgeValues();

} // namespace portable

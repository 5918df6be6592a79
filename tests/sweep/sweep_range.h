// SPDX-License-Identifier: MIT
// Which single-precision bit patterns a sweep visits, in ascending order.
#pragma once

#include <cstdint>

namespace sweep {

// All 2^32 patterns for a sample of 1; otherwise one pattern out of each block of `sample`
// patterns, at a fixed pseudo-random place inside the block so that the low bits vary.
class SweepRange {
public:
    explicit SweepRange(std::uint32_t sample) : sample_(sample == 0 ? 1 : sample) {}

    std::uint64_t Count() const { return (std::uint64_t{1} << 32) / sample_; }
    std::uint32_t Pattern(std::uint64_t index) const;

private:
    std::uint32_t sample_;
};

} // namespace sweep

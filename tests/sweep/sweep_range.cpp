// SPDX-License-Identifier: MIT
// The sample places: a fixed mix of the block number.
#include "sweep_range.h"

namespace sweep {
namespace {

// SplitMix64's finaliser: cheap, fixed, and spreads neighbouring block numbers apart.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

std::uint32_t SweepRange::Pattern(std::uint64_t index) const {
    const std::uint64_t offset = sample_ == 1 ? 0 : Mix(index) % sample_;
    return static_cast<std::uint32_t>(index * sample_ + offset);
}

} // namespace sweep

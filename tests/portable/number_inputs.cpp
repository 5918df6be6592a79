// SPDX-License-Identifier: MIT
#include "number_inputs.h"

#include "sweep_range.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace portable {
namespace {

// Produces lists of finite doubles from three sources: single-precision bit patterns picked by
// index, the bytes of seed files, and computed edge values. A caller asks SweepCount for the
// number of patterns and can then fetch them from SweepValues in separate index ranges, passing
// the same sample to both. Patterns and file values that are infinite or NaN are dropped, so a
// list can be shorter than its source. Order is kept repeatable: the files are sorted by path and
// the random part starts from a fixed state.
std::uint64_t SplitMix(std::uint64_t& state) {
    // Unsigned arithmetic wraps by definition. The step is odd, so the state passes through all
    // 2^64 values before it repeats.
    std::uint64_t x = (state += 0x9E3779B97F4A7C15ULL);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

void AddWithNeighbours(std::vector<double>& values, double value) {
    // Stepping towards 0 gives the lower neighbour only for a positive value, and the callers pass
    // no others.
    values.push_back(std::nextafter(value, 0.0));
    values.push_back(value);
    values.push_back(std::nextafter(value, INFINITY));
}

} // namespace

std::uint64_t SweepCount(std::uint32_t sample) { return sweep::SweepRange(sample).Count(); }

std::vector<double> SweepValues(std::uint32_t sample, std::uint64_t begin, std::uint64_t end) {
    const sweep::SweepRange range(sample);
    std::vector<double> values;
    // Needs begin <= end, as the unsigned difference would otherwise wrap to a huge size.
    values.reserve(static_cast<std::size_t>(end - begin));
    for (std::uint64_t i = begin; i < end; ++i) {
        const auto value = std::bit_cast<float>(range.Pattern(i));
        if (std::isfinite(value))
            values.push_back(static_cast<double>(value));
    }
    return values;
}

std::vector<double> SeedValues(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    // directory_iterator gives entries in no specified order, which could differ between two
    // machines.
    std::sort(files.begin(), files.end());
    std::vector<double> values;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (bytes.empty())
            continue;
        // A header byte (bit 7: doubles), then 4- or 8-byte values, zero-padded at the end.
        const bool doubles = (static_cast<unsigned char>(bytes[0]) & 0x80) != 0;
        const std::size_t width = doubles ? 8 : 4;
        std::size_t at = 1;
        // The body runs at least once, so a file holding only the header byte yields one 0 from
        // the zeroed chunk. With six bytes after a header for floats, the first float takes four
        // and the second the last two plus two zero bytes.
        do {
            char chunk[8] = {};
            std::memcpy(chunk, bytes.data() + at, std::min(width, bytes.size() - at));
            at = std::min(bytes.size(), at + width);
            double value = 0;
            if (doubles) {
                std::memcpy(&value, chunk, 8);
            } else {
                float single = 0;
                std::memcpy(&single, chunk, 4);
                value = static_cast<double>(single);
            }
            if (std::isfinite(value))
                values.push_back(value);
        } while (at < bytes.size());
    }
    return values;
}

std::vector<double> EdgeValues() {
    std::vector<double> values = {0.0, 0x1p52, 0x1p53, 0x1p64, 0x1p127, std::nextafter(0x1p128, 0.0),
                                  0x1p128, 0x1p-1074, 0x1p-1022};
    for (int power = -3; power <= 39; ++power) {
        const double ten = std::pow(10.0, power);
        AddWithNeighbours(values, ten);
        // Halves of the 10th significant digit and of the second decimal, and the eighths.
        AddWithNeighbours(values, ten * 1.2345678905);
        // A tie at the 10th digit that carries through all the nines, giving the number one more
        // digit before the point.
        AddWithNeighbours(values, ten * 9.9999999995);
        AddWithNeighbours(values, ten + 0.005);
        for (int eighth = 1; eighth < 8; eighth += 2)
            values.push_back(std::floor(ten) + eighth / 8.0);
    }
    for (int shift = 50; shift <= 130; ++shift)
        AddWithNeighbours(values, std::ldexp(1.0, shift));
    std::uint64_t state = 26;
    for (int i = 0; i < 20000; ++i) {
        // Exponents spread evenly over 2^-20 .. 2^130, mantissas random.
        const std::uint64_t bits = SplitMix(state);
        // The remainder is 0 to 150, so the exponent runs from -20 to 130.
        const int exponent = static_cast<int>(bits % 151) - 20;
        // The upper 52 bits fill the fraction exactly, which puts the mantissa in [1, 2).
        const double mantissa = 1.0 + static_cast<double>(bits >> 12) * 0x1p-52;
        values.push_back(std::ldexp(mantissa, exponent));
    }
    // Taken before the loop, because the vector grows while it is being mirrored. The 0.0 at the
    // front also gives a -0.0.
    const std::size_t positives = values.size();
    for (std::size_t i = 0; i < positives; ++i)
        values.push_back(-values[i]);
    return values;
}

} // namespace portable

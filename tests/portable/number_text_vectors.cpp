// SPDX-License-Identifier: MIT
// Writes the number texts of a fixed set of values, one a line, so that two targets (x86-64
// and ARM under emulation) can be compared byte for byte: FloatToStrF over a sweep sample,
// the fuzz seeds and the edge values with every digits argument and two locales, and
// StrToFloat's value or message for texts made from the edge values.
// Usage: number_text_vectors OUTPUT [--sample N] [seed folder...]
#include "calculation/number_text.h"
#include "number_inputs.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

const calculation::TFormatSettings kGerman{",", "."};
const calculation::TFormatSettings kEnglish{".", ","};
const calculation::TFormatSettings kGermanUngrouped{",", std::string(1, '\0')};

std::string Bits(double value) {
    char out[20];
    std::snprintf(out, sizeof out, "%016" PRIx64, std::bit_cast<std::uint64_t>(value));
    return out;
}

std::string Read(const std::string& text, const calculation::TFormatSettings& settings) {
    try {
        return Bits(calculation::StrToFloat(text, settings));
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string Printed(const char* format, double value) {
    char out[64];
    std::snprintf(out, sizeof out, format, value);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Usage: number_text_vectors OUTPUT [--sample N] [seed folder...]\n");
        return EXIT_FAILURE;
    }
    std::uint32_t sample = 4096;
    std::vector<double> seeds;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sample") == 0 && i + 1 < argc) {
            sample = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            const std::vector<double> folder = portable::SeedValues(argv[i]);
            if (folder.empty()) {
                std::fprintf(stderr, "No seed values in %s\n", argv[i]);
                return EXIT_FAILURE;
            }
            seeds.insert(seeds.end(), folder.begin(), folder.end());
        }
    }
    std::ofstream out(argv[1], std::ios::binary);
    for (const double value : portable::SweepValues(sample, 0, portable::SweepCount(sample)))
        out << Bits(value) << ' ' << calculation::FloatToStrF(value, calculation::ffNumber, 8, 2, kGerman) << '\n';
    for (const double value : seeds)
        out << Bits(value) << ' ' << calculation::FloatToStrF(value, calculation::ffNumber, 8, 2, kGerman) << '\n';
    const std::vector<double> edges = portable::EdgeValues();
    for (const double value : edges) {
        out << Bits(value);
        for (int digits = -1; digits <= 15; ++digits)
            out << ' ' << calculation::FloatToStrF(value, calculation::ffNumber, 8, digits, kGerman);
        out << ' ' << calculation::FloatToStrF(value, calculation::ffNumber, 8, 2, kEnglish) << '\n';
    }
    for (const double value : edges) {
        const std::string grouped = calculation::FloatToStrF(value, calculation::ffNumber, 8, 2, kGerman);
        const std::string plain = calculation::FloatToStrF(value, calculation::ffNumber, 8, 2, kGermanUngrouped);
        out << Bits(value) << ' ' << Read(Printed("%.17g", value), kEnglish) << ' '
            << Read(Printed("%.40e", value), kEnglish) << ' ' << Read(Printed("%.3e", value), kEnglish) << ' '
            << Read(grouped, kGerman) << ' ' << Read(plain, kGermanUngrouped) << '\n';
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "Could not write %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

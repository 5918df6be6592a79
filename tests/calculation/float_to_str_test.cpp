// SPDX-License-Identifier: MIT
// Number to text: rounding, grouping, the exponent form and the sign.
#include "calculation/number_text.h"
#include "settings_fixtures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <ostream>
#include <string>

namespace calculation {
namespace {

using testing::kEnglish;
using testing::kGerman;
using testing::kGermanNoGrouping;
using testing::kNarrowNoBreakSpace;

// Checks the text of doubles formatted with ffNumber, precision 8 and, unless a test says
// otherwise, two decimals and German separators. Three value tables run through one parameterised
// test that calls this helper, and their expected texts also supply the test names. The single
// tests after them vary what the tables hold fixed: the separators, the number of decimals and the
// settings used when the caller passes none.
std::string Number(double value, const TFormatSettings& settings = kGerman) {
    return FloatToStrF(value, ffNumber, 8, 2, settings);
}

// The value is a double, so a float given here is widened without change and keeps its float
// rounding error.
struct FormatCase {
    double value;
    const char* expected;
};

// GoogleTest finds this by argument lookup and shows the expected text in place of the raw bytes
// of the struct.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.expected; }

// Test names are the expected texts with their punctuation spelled out.
std::string NameOf(const char* expected) {
    std::string name;
    for (const char* c = expected; *c != '\0'; ++c) {
        // Test names may hold only letters, digits and underscores: "-0,01" becomes "minus0c01".
        // Two cases can share a text, as "0,00" does, so each suite appends the index to keep
        // names unique.
        switch (*c) {
        case ',': name += "c"; break;
        case '.': name += "p"; break;
        case '-': name += "minus"; break;
        case '+': name += "plus"; break;
        default: name += *c;
        }
    }
    return name;
}

class FloatToStrFTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FloatToStrFTable, GermanText) { EXPECT_EQ(Number(GetParam().value), GetParam().expected); }

// Squares of the Measures typed as edges, computed as the program does.
float Square(float edge) { return edge * edge; }

// The float square is rounded before formatting: 4097 squared is 16785409, which a float cannot
// hold, so 16.785.408,00 is right. Beyond ten significant digits the text is filled with zeros.
// The square of 1.8e19f still fits a float but is past 1e36, where the exponent form takes over.
INSTANTIATE_TEST_SUITE_P(
    BaseAreas, FloatToStrFTable,
    ::testing::Values(FormatCase{Square(0.0f), "0,00"}, FormatCase{Square(2.5f), "6,25"},
                      FormatCase{Square(0.1f), "0,01"}, FormatCase{Square(0.05f), "0,00"},
                      FormatCase{Square(3.3f), "10,89"}, FormatCase{Square(12.0f), "144,00"},
                      FormatCase{Square(100.0f), "10.000,00"}, FormatCase{Square(316.22775f), "99.999,99"},
                      FormatCase{Square(1000.0f), "1.000.000,00"}, FormatCase{Square(1010.0002f), "1.020.100,37"},
                      FormatCase{Square(1010.004f), "1.020.108,13"}, FormatCase{Square(4097.0f), "16.785.408,00"},
                      FormatCase{Square(12345.0f), "152.399.024,00"},
                      FormatCase{Square(123456.7f), "15.241.558.020,00"},
                      FormatCase{Square(100000.0f), "10.000.000.000,00"},
                      FormatCase{Square(1e10f), "100.000.002.000.000.000.000,00"},
                      FormatCase{Square(1e18f), "999.999.961.700.000.000.000.000.000.000.000.000,00"},
                      FormatCase{Square(1.8e19f), "3,240000136E+38"}, FormatCase{Square(-3.0f), "9,00"}),
    [](const auto& info) { return NameOf(info.param.expected) + "_" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Rounding, FloatToStrFTable,
    ::testing::Values(FormatCase{0.125, "0,13"}, FormatCase{0.375, "0,37"}, FormatCase{0.625, "0,62"},
                      FormatCase{0.875, "0,88"}, FormatCase{10.375, "10,37"}, FormatCase{12345.625, "12.345,62"},
                      FormatCase{2.0049999999999999, "2,00"}, FormatCase{2.0050000000000003, "2,01"},
                      FormatCase{9.999999046325684, "10,00"}, FormatCase{99999999.995, "100.000.000,00"},
                      FormatCase{123456789.25, "123.456.789,30"}, FormatCase{1234567890.5, "1.234.567.891,00"},
                      FormatCase{12345678905.0, "12.345.678.910,00"}, FormatCase{12345678904.99, "12.345.678.900,00"},
                      FormatCase{9.9999999995e35, "1,000000000E+36"}, FormatCase{9.999999994e35,
                                                                                 "999.999.999.400.000.000.000.000.000.000.000.000,00"},
                      FormatCase{FLT_MAX, "3,402823466E+38"}, FormatCase{1e77, "1,000000000E+77"},
                      FormatCase{DBL_MAX, "1,797693135E+308"}, FormatCase{1e-300, "0,00"},
                      FormatCase{0.004999, "0,00"}, FormatCase{0.005, "0,01"}),
    [](const auto& info) { return NameOf(info.param.expected) + "_" + std::to_string(info.index); });

// The minus sign goes when the rounded digits are all zero: -0.004 gives "0,00", but -0.005 rounds
// to "-0,01".
INSTANTIATE_TEST_SUITE_P(
    Signs, FloatToStrFTable,
    ::testing::Values(FormatCase{-0.0, "0,00"}, FormatCase{-0.004, "0,00"}, FormatCase{-0.005, "-0,01"},
                      FormatCase{-1234.5, "-1.234,50"}, FormatCase{-123456.0, "-123.456,00"},
                      FormatCase{-FLT_MAX, "-3,402823466E+38"}, FormatCase{-0.375, "-0,37"}),
    [](const auto& info) { return NameOf(info.param.expected) + "_" + std::to_string(info.index); });

TEST(FloatToStrF, SeparatorsFollowTheSettings) {
    EXPECT_EQ(Number(10000.0, kEnglish), "10,000.00");
    EXPECT_EQ(Number(10000.0, kGermanNoGrouping), "10000,00");
    EXPECT_EQ(Number(FLT_MAX, kEnglish), "3.402823466E+38");
    EXPECT_EQ(Number(1234567.5, kNarrowNoBreakSpace), "1\u202F234\u202F567,50");
    // Three digits form no full group beyond the first, so no separator may appear between the
    // sign and the 1.
    EXPECT_EQ(Number(-100.0, kNarrowNoBreakSpace), "-100,00");
}

TEST(FloatToStrF, LongSeparatorsFitAnyLength) {
    const TFormatSettings wide{"<decimal-mark>", "<thousands-mark>"};
    const std::string text = Number(9.9e35, wide);
    EXPECT_EQ(text.substr(0, 19), "990<thousands-mark>");
    // 36 digits before the decimal mark make 12 groups with 11 marks of 16 characters between
    // them; the decimal mark adds 14 and the decimals 2.
    EXPECT_EQ(text.size(), 36 + 11 * 16 + 14 + 2u);
    EXPECT_EQ(text.substr(text.size() - 16), "<decimal-mark>00");
}

TEST(FloatToStrF, DigitsArgument) {
    // A negative count stands for two decimals, zero also drops the decimal separator, and 20 is
    // cut to fewer places.
    EXPECT_EQ(FloatToStrF(2.5, ffNumber, 8, -1, kGerman), "2,50");
    EXPECT_EQ(FloatToStrF(2.5, ffNumber, 8, 0, kGerman), "3");
    EXPECT_EQ(FloatToStrF(1234.5678, ffNumber, 8, 3, kGerman), "1.234,568");
    EXPECT_EQ(FloatToStrF(0.1, ffNumber, 8, 20, kGerman), "0,100000000000000");
}

TEST(FloatToStrF, FormWithoutSettingsUsesTheDefault) {
    // The default settings are global, so they are put back for later tests. EXPECT_EQ carries on
    // after a mismatch, so the restoring line is still reached.
    const TFormatSettings saved = DefaultFormatSettings;
    DefaultFormatSettings = kGerman;
    EXPECT_EQ(FloatToStrF(1000.0, ffNumber, 8, 2), "1.000,00");
    DefaultFormatSettings = saved;
}

} // namespace
} // namespace calculation

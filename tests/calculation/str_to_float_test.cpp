// SPDX-License-Identifier: MIT
// Text to number: accepted and rejected texts under both usual settings.
#include "calculation/errors.h"
#include "calculation/measure.h"
#include "calculation/number_text.h"
#include "settings_fixtures.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace calculation {
namespace {

using testing::kBlankGrouping;
using testing::kEnglish;
using testing::kGerman;
using testing::kGermanNoGrouping;
using testing::kNarrowNoBreakSpace;
using testing::kSwissApostrophe;

// std::nullopt: the text must raise EConvertError quoting it.
struct TextCase {
    const char* name;
    // A std::string and not a char pointer, so that rows such as InnerNul and TrailingNul keep
    // their NUL and the bytes after it.
    std::string text;
    std::optional<double> german;
    std::optional<double> english;
};

constexpr std::nullopt_t kInvalid = std::nullopt;

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TextCase. The
// quotes make blanks at the ends visible in a failure.
void PrintTo(const TextCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

// Each row runs twice, once for each TEST_P below, so a text needs an expectation for both
// settings.
class StrToFloatTable : public ::testing::TestWithParam<TextCase> {};

// Compares without tolerance: an expected number must be the very double the text rounds to.
// EXPECT_EQ takes -0 and 0 as equal, so the sign of a zero needs a test of its own.
void ExpectConversion(const std::string& text, const TFormatSettings& settings, std::optional<double> expected) {
    if (expected) {
        EXPECT_EQ(StrToFloat(text, settings), *expected) << '"' << text << '"';
        return;
    }
    // Other exception types than EConvertError and those derived from it leave this helper, and
    // gtest then reports the test as failed.
    try {
        StrToFloat(text, settings);
        ADD_FAILURE() << '"' << text << "\" was accepted";
    } catch (const EConvertError& e) {
        // The quoted text is the untouched argument, with its blanks and NULs, so a message built
        // from a trimmed or shortened copy fails here.
        EXPECT_EQ(e.Message(), "\"" + text + "\" is an invalid float");
    }
}

TEST_P(StrToFloatTable, UnderGermanSettings) { ExpectConversion(GetParam().text, kGerman, GetParam().german); }
TEST_P(StrToFloatTable, UnderEnglishSettings) { ExpectConversion(GetParam().text, kEnglish, GetParam().english); }

// Names become part of the test names, so they must be unique and consist of letters and digits.
// "1.000" shows why both columns exist: its point is the German thousand separator and makes the
// text invalid, while in English it is a decimal point and gives 1. Too small a number is no
// error: 1e-400 gives 0. MidpointInteger is 2^53 + 1, halfway between 2^53 and 2^53 + 2, and the
// tie goes to the even mantissa, 2^53. In InnerNul the literal is split because "\02" would be
// read as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToFloatTable,
    ::testing::Values(TextCase{"CommaFraction", "2,5", 2.5, kInvalid}, TextCase{"PointFraction", "2.5", kInvalid, 2.5},
                      TextCase{"BlanksAround", " 3 ", 3, 3}, TextCase{"Empty", "", kInvalid, kInvalid},
                      TextCase{"Letters", "abc", kInvalid, kInvalid}, TextCase{"Exponent", "1e3", 1000, 1000},
                      TextCase{"PlusSign", "+4", 4, 4}, TextCase{"MinusSign", "-4", -4, -4},
                      TextCase{"Grouped", "1.000", kInvalid, 1}, TextCase{"CommaExponent", "1,5e2", 150, kInvalid},
                      TextCase{"Dollar", "$10", kInvalid, kInvalid}, TextCase{"Hex", "0x10", kInvalid, kInvalid},
                      TextCase{"TwoSeparators", "1,2,3", kInvalid, kInvalid},
                      TextCase{"LeadingSeparator", ",5", 0.5, kInvalid},
                      TextCase{"TrailingSeparator", "5,", 5, kInvalid},
                      TextCase{"InnerBlank", "1 000", kInvalid, kInvalid},
                      TextCase{"Underflow", "1e-50", 1e-50, 1e-50}, TextCase{"FarUnderflow", "1e-400", 0, 0},
                      TextCase{"Denormal", "4e-320", 4e-320, 4e-320},
                      TextCase{"LoneSeparator", ",", kInvalid, kInvalid}, TextCase{"LoneSign", "+", kInvalid, kInvalid},
                      TextCase{"ExponentWithoutDigits", "1e", kInvalid, kInvalid},
                      TextCase{"ExponentSignOnly", "1e+", kInvalid, kInvalid},
                      TextCase{"SecondSign", "+-1", kInvalid, kInvalid}, TextCase{"Infinity", "inf", kInvalid, kInvalid},
                      TextCase{"NotANumber", "nan", kInvalid, kInvalid},
                      TextCase{"CapitalExponent", "2E-1", 0.2, 0.2}, TextCase{"LeadingZeros", "007", 7, 7},
                      TextCase{"TabsAndNewlines", "\t\n12\r\n", 12, 12},
                      TextCase{"NonAsciiIsNoBlank", "\u00A012", kInvalid, kInvalid},
                      TextCase{"InnerNul", std::string("1\0" "2", 3), kInvalid, kInvalid},
                      TextCase{"TrailingNul", std::string("12\0", 3), 12, 12},
                      TextCase{"CorrectlyRounded", "0,1", 0.1, kInvalid},
                      TextCase{"SeventeenDigits", "1.2345678901234567", kInvalid, 1.2345678901234567},
                      // Texts whose value, rounded to 64 bits first, would sit on a midpoint between two doubles.
                      TextCase{"MidpointInteger", "9007199254740993", 0x1p53, 0x1p53},
                      TextCase{"MidpointFraction", "22527,146344590843", 0x1.5ffc95db5b3e7p+14, kInvalid},
                      TextCase{"MidpointExponent", "35967922884719663e10", 0x1.29850a10d1d9fp+88, 0x1.29850a10d1d9fp+88}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrToFloat, NegativeZeroKeepsItsSign) {
    const double zero = StrToFloat("-0", kGerman);
    EXPECT_EQ(zero, 0.0);
    // The comparison above also holds for +0, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(zero));
}

TEST(StrToFloat, LengthLimitCountsBytesAfterTrimming) {
    // 254 zeros and the 5 make 255 bytes, the longest text accepted; one more zero makes 256 and
    // is refused, although the value would still be 5.
    const std::string fits = std::string(254, '0') + "5";
    const std::string tooLong = std::string(255, '0') + "5";
    EXPECT_EQ(StrToFloat(fits, kGerman), 5);
    // 275 bytes as typed, but 255 once the ten blanks on each side are gone.
    EXPECT_EQ(StrToFloat(std::string(10, ' ') + fits + std::string(10, ' '), kGerman), 5);
    ExpectConversion(tooLong, kGerman, kInvalid);  // quoted with all 256 characters
}

TEST(StrToFloat, MessageQuotesTheTextAsTypedAtFullLength) {
    // 100006 characters, blanks included, all of which the message has to repeat.
    const std::string typed = "  " + std::string(100000, '7') + "x,5 ";
    ExpectConversion(typed, kGerman, kInvalid);
}

TEST(StrToFloat, MebibyteOfDigitsIsNoNumber) {
    // As a number this would lie far beyond the double range, yet the expected error is the
    // invalid-text one and not EOverflow: the length decides first.
    const std::string digits(std::size_t{1} << 20, '7');
    ExpectConversion(digits, kGerman, kInvalid);
    ExpectConversion(digits + ",5", kGerman, kInvalid);
}

// Up to 19 digits, a point anywhere among them and an optional power within ±30: the texts
// the one-pass reading converts itself, in double or x87 extended precision.
std::string SimpleNumberText(std::mt19937_64& random) {
    // Both bounds are inclusive, so pick(0, 9) can give each digit and pick(0, 1) is a coin toss.
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::string text;
    // At most 19 digits, because 9999999999999999999 is still below 2^64 and so fits an unsigned
    // 64-bit integer.
    const int digits = pick(1, 19);
    for (int i = 0; i < digits; ++i)
        text += static_cast<char>('0' + pick(0, 9));
    // One character inserted, and the power appended piece by piece: inserting a string
    // trips GCC 12's -Wrestrict on 32-bit targets.
    text.insert(static_cast<std::size_t>(pick(0, digits)), 1, '.');
    // About half of the texts get a power. to_string writes a minus but no plus, so the forms are
    // "e-7" and "e7". The point may have landed at either end, which gives texts like ".5" and
    // "5." too.
    if (pick(0, 1) == 1) {
        text += 'e';
        text += std::to_string(pick(-30, 30));
    }
    return text;
}

// emscripten's library has no std::bit_cast.
std::uint64_t DoubleBits(double value) {
    std::uint64_t bits = 0;
    // Copying the bytes is the defined way to see the bits; reading through a cast pointer would
    // break the aliasing rules.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The standard library's exact reading; emscripten's lacks it for doubles, and its C
// library's strtod rounds correctly as well.
double ReferenceReading(const std::string& text) {
#ifdef __EMSCRIPTEN__
    return std::strtod(text.c_str(), nullptr);
#else
    double value = 0;
    // The result code is not looked at: the generated texts have at least one digit and no leading
    // sign, a form from_chars accepts, and their powers stay well inside the double range.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
#endif
}

// Both readings round correctly, so they agree to the bit, on every platform alike.
TEST(StrToFloat, OnePassReadingAgreesWithFromChars) {
    // The fixed seed repeats the same texts from run to run with one standard library. Another
    // library may draw others, since the standard leaves the algorithm of uniform_int_distribution
    // open.
    std::mt19937_64 random(2026);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = SimpleNumberText(random);
        const double expected = ReferenceReading(text);
        // Compares bits, not values, and stops at the first text that differs instead of listing
        // up to 20000.
        ASSERT_EQ(DoubleBits(StrToFloat(text, kEnglish)), DoubleBits(expected))
            << text;
    }
}

TEST(StrToFloat, OverflowBeyondDoubleRange) {
    // Overflow takes precedence over bad text behind the number: "1e400x" must raise EOverflow,
    // while "1e308x" below, whose number is in range, is an invalid text. The last exponent has 23
    // digits, more than a 64-bit integer holds.
    for (const char* text : {"1e309", "1e400", "-1e400", "1e400x", "1,5e400 7", "1e99999999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(StrToFloat(text, kGerman), EOverflow);
    }
    // A huge exponent must not wrap around while it is read: a negative one gives 0, and a zero
    // mantissa stays 0 whatever the power.
    EXPECT_EQ(StrToFloat("1e-99999999999999999999999", kGerman), 0);
    EXPECT_EQ(StrToFloat("0e99999999999999999999999", kGerman), 0);
    EXPECT_THROW(StrToFloat("1e308x", kGerman), EConvertError);
}

TEST(StrToFloat, OverflowMessage) {
    try {
        StrToFloat("1e400", kGerman);
        FAIL();
    } catch (const EOverflow& e) {
        EXPECT_EQ(e.Message(), "Floating point overflow");
    }
}

TEST(StrToFloat, ThousandSeparatorIsSeenBeforeTrimming) {
    // The same text gives 3 under kGerman. Here the blank is the thousand separator, so the outer
    // blanks already count as grouping.
    ExpectConversion(" 3 ", kBlankGrouping, kInvalid);
    ExpectConversion("3", kBlankGrouping, 3);
}

TEST(StrToFloat, NulThousandSeparatorRejectsEveryNul) {
    // A trailing NUL is dropped under kGerman, where this text gives 12. With NUL as the thousand
    // separator it is a grouping character and rejects the text.
    ExpectConversion(std::string("12\0", 3), kGermanNoGrouping, kInvalid);
    ExpectConversion("1,5", kGermanNoGrouping, 1.5);
}

TEST(StrToFloat, NonAsciiSeparatorsAreWholeCharacters) {
    ExpectConversion("1\u202F000", kNarrowNoBreakSpace, kInvalid);
    // A character that shares a lead byte with the separator is not the separator.
    ExpectConversion("1\u202E", kNarrowNoBreakSpace, kInvalid);
    ExpectConversion("2,5", kNarrowNoBreakSpace, 2.5);
    ExpectConversion("1\u2019000", kSwissApostrophe, kInvalid);
    ExpectConversion("2.5", kSwissApostrophe, 2.5);
    const TFormatSettings multiByteDecimal{"\u066B", "\u066C"};  // Arabic decimal and thousands
    ExpectConversion("2\u066B5", multiByteDecimal, 2.5);
    ExpectConversion("2\u066B5\u066B1", multiByteDecimal, kInvalid);
}

TEST(StrToFloat, EqualSeparatorsSkipTheGroupingCheck) {
    // If the grouping check ran here, the decimal comma itself would make "2,5" invalid. A second
    // comma remains an error.
    const TFormatSettings same{",", ","};
    ExpectConversion("2,5", same, 2.5);
    ExpectConversion("2,5,1", same, kInvalid);
}

TEST(StrToFloat, FormWithoutSettingsUsesTheDefault) {
    // The default is a global shared with the other tests, so it is put back at the end. EXPECT_EQ
    // carries on after a mismatch, and the restoring line still runs.
    const TFormatSettings saved = DefaultFormatSettings;
    DefaultFormatSettings = kGerman;
    EXPECT_EQ(StrToFloat("2,5"), 2.5);
    DefaultFormatSettings = saved;
}

struct NarrowCase {
    const char* name;
    double value;
    bool overflows;
    // Not looked at when overflows is set; those rows put 0 here.
    float expected;
};

void PrintTo(const NarrowCase& c, std::ostream* out) { *out << c.name; }

class NarrowToMeasureTable : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(NarrowToMeasureTable, RoundsOrOverflows) {
    const NarrowCase& c = GetParam();
    if (c.overflows) {
        EXPECT_THROW(NarrowToMeasure(c.value), EOverflow);
        // Overflow has to be symmetric, so each such row is tried with the opposite sign too.
        EXPECT_THROW(NarrowToMeasure(-c.value), EOverflow);
    } else {
        EXPECT_EQ(NarrowToMeasure(c.value), c.expected);
    }
}

// Midpoint lies halfway between the largest float, 3.4028234663852886e38, and 2^128; the tie goes
// up and overflows, while the double just below it rounds down to the largest float. 16777217 is
// 2^24 + 1, a tie that goes to the even 16777216. 2^-151 is under half of the smallest float,
// 2^-149, and becomes 0 without an error.
INSTANTIATE_TEST_SUITE_P(
    Values, NarrowToMeasureTable,
    ::testing::Values(NarrowCase{"Midpoint", 3.4028235677973366e38, true, 0},
                      NarrowCase{"Ten39", 1e39, true, 0},
                      NarrowCase{"JustBelowMidpoint", 3.4028235677973362e38, false, 3.4028234663852886e38f},
                      NarrowCase{"TiesToEven", 16777217.0, false, 16777216.0f},
                      NarrowCase{"Denormal", 1e-40, false, 1e-40f},
                      NarrowCase{"BelowHalfTheSmallest", 0x1p-151, false, 0.0f},
                      NarrowCase{"TenToMinus50", 1e-50, false, 0.0f},
                      NarrowCase{"PointOne", 0.1, false, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace calculation

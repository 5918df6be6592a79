// SPDX-License-Identifier: MIT
// Measures in their shortest round-trip form.
#include "calculation/measure_text.h"
#include "calculation/shortest_float_text.h"
#include "settings_fixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace calculation {
namespace {

using testing::kEnglish;
using testing::kGerman;

struct ShortestCase {
    float value;
    const char* german;
    const char* english;
};

TEST(ShortestMeasureText, FewestDigitsThatGiveTheMeasureBack) {
    const ShortestCase cases[] = {
        {2.5f, "2,5", "2.5"},
        {0.1f, "0,1", "0.1"},
        {-3.0f, "-3", "-3"},
        {-0.0f, "0", "0"},
        {0.0f, "0", "0"},
        {123456.7f, "123456,7", "123456.7"},
        {1e10f, "1E+10", "1E+10"},
        {100000.0f, "1E+05", "1E+05"},
        {120000.0f, "120000", "120000"},
        {1e-5f, "1E-05", "1E-05"},
        {0.001f, "0,001", "0.001"},
        {1.8e19f, "1,8E+19", "1.8E+19"},
        {std::numeric_limits<float>::max(), "3,4028235E+38", "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45", "1E-45"},
        {16777217.0f, "16777216", "16777216"},
        {0.3333333432674407958984375f, "0,33333334", "0.33333334"},
        // As short as the fewest significant digits, but nearer: the fewest characters count.
        {134217728.0f, "134217728", "134217728"},
        {67108872.0f, "67108872", "67108872"},
        {0x1p-96f, "1,2621775E-29", "1.2621775E-29"},
        {0x1p-126f, "1,1754944E-38", "1.1754944E-38"},
        {0x1p+90f, "1,2379401E+27", "1.2379401E+27"},
        {999999936.0f, "999999936", "999999936"},
        {1e9f, "1E+09", "1E+09"},
    };
    for (const ShortestCase& c : cases) {
        EXPECT_EQ(ShortestMeasureText(c.value, kGerman), c.german) << c.english;
        EXPECT_EQ(ShortestMeasureText(c.value, kEnglish), c.english);
        // The portable shortest text, which stands in for std::to_chars where the library
        // has none, writes the same.
        if (c.value != 0) {
            EXPECT_EQ(MeasureTextFromPlain(ShortestFloatText(c.value), kEnglish), c.english);
        }
    }
}

TEST(ShortestMeasureText, DecimalSeparatorOfMoreThanOneByte) {
    EXPECT_EQ(ShortestMeasureText(2.5f, TFormatSettings{"\u066B", "\u066C"}), "2\u066B5");
}

} // namespace
} // namespace calculation

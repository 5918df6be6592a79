// SPDX-License-Identifier: MIT
// The wording of the error box: full stop, box text, display bound, direction isolation and
// break points.
#include "shell/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

using namespace std::string_literals;

// Feeds literal messages to WithFullStop, ErrorBoxText, BoundedForDisplay and BreakableForDisplay
// and compares the returned strings exactly. Most checks are tables of TextCase rows, and each
// row's name becomes the name of its test. The last test chains the calls in display order: the
// message is bounded and isolated, then given break points, and only then joined to the
// instructions. It also shows that ErrorBoxText alone shortens nothing. Expected texts are
// assembled from the constants here, so that invisible characters can be read by name.
const std::string kInstructions =
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.";
const std::string kEllipsis = "\u2026";
// Strong left-to-right mark. Put before the opening quote mark, it is the first strong character
// of the sentence, so a Hebrew quote cannot turn the whole line right to left.
const std::string kLrm = "\u200E";
// Opens an isolate that takes its direction from its own first strong character and leaves the
// order of the text around it alone.
const std::string kFsi = "\u2068";
// Closes the isolate. It is expected inside the closing quote mark and, in a cut quote, after the
// ellipsis.
const std::string kPdi = "\u2069";
// Lets a line break without showing anything. It is one character but three bytes in UTF-8, so
// removing it has to go by its size.
const std::string kZwsp = "\u200B";

// The std::string constructor can repeat only a single char. This also repeats multi-byte
// characters and, because the piece is a std::string, a NUL.
std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Works on its own copy and searches from the start after each removal; every pass shortens the
// text, so the loop ends. It would also remove a zero width space that belonged to the message, so
// rows compared through it must not contain one.
std::string WithoutBreaks(std::string text) {
    for (std::size_t at; (at = text.find(kZwsp)) != std::string::npos;)
        text.erase(at, kZwsp.size());
    return text;
}

// The texts are std::string because some rows contain NUL bytes, at which a plain pointer would
// end. The name goes into the test name, so it may hold only letters and digits and must be unique
// within its table.
struct TextCase {
    const char* name;
    std::string message;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextCase. Printing the name alone keeps thousand-character texts and control characters out of
// the parameter output.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class FullStop : public ::testing::TestWithParam<TextCase> {};

TEST_P(FullStop, IsAppendedOnceAndTheBoxTextFollows) {
    const std::string quoted = WithFullStop(GetParam().message);
    EXPECT_EQ(quoted, GetParam().expected);
    // The box text is built from the first result, so a stop added a second time would show here.
    // For the empty message the box holds the instructions alone.
    EXPECT_EQ(ErrorBoxText(quoted), GetParam().expected + kInstructions);
}

// The s suffix keeps the length of literals with a NUL in them. An octal escape takes at most
// three digits, so \0002 is a NUL followed by the digit 2. The lone byte C3 would open a two-byte
// character, yet the stop is still expected right after it.
INSTANTIATE_TEST_SUITE_P(
    Messages, FullStop,
    ::testing::Values(
        TextCase{"InvalidFloat", "\"abc\" is an invalid float", "\"abc\" is an invalid float."},
        TextCase{"EmptyQuote", "\"\" is an invalid float", "\"\" is an invalid float."},
        TextCase{"Overflow", "Floating point overflow", "Floating point overflow."},
        TextCase{"NoSecondFullStop", "Disk full.", "Disk full."}, TextCase{"EmptyMessageStaysEmpty", "", ""},
        TextCase{"PlaceholdersStayLiteral", "\"%1%2%s%n\" is an invalid float",
                 "\"%1%2%s%n\" is an invalid float."},
        TextCase{"Umlauts", "\"Höhe\" is an invalid float", "\"Höhe\" is an invalid float."},
        TextCase{"NulKept", "\"1\0002\" is an invalid float"s, "\"1\0002\" is an invalid float."s},
        TextCase{"EndingInNul", "\"\0"s, "\"\0."s}, TextCase{"MalformedLastByte", "\"\xC3", "\"\xC3."}),
    [](const auto& info) { return std::string(info.param.name); });

// Instantiated twice, for the bound and for the direction. The prefixes Bounds and Directions keep
// the two sets of test names apart.
class DisplayedMessage : public ::testing::TestWithParam<TextCase> {};

// Long quotes are cut at whole characters; right-to-left quotes are isolated so that the
// sentence still reads left to right.
TEST_P(DisplayedMessage, IsBoundedAndIsolated) {
    EXPECT_EQ(BoundedForDisplay(GetParam().message), GetParam().expected);
}

// Exactly as many characters as are shown whole; one more brings the ellipsis.
const std::string kThousand(1000, 'x');
const std::string kSmiley = "\xF0\x9F\x98\x80";

// The bound counts characters between the first and the last quote mark, and the ellipsis comes on
// top of it. With marks inside the quote there are 1002 characters between the outer two, so one
// mark and 999 x remain. A single quote mark makes no quote: the whole message is bounded and the
// mark counts as one of the thousand. Malformed bytes count one each, and an unfinished sequence
// beyond the bound disappears completely.
INSTANTIATE_TEST_SUITE_P(
    Bounds, DisplayedMessage,
    ::testing::Values(TextCase{"ShortQuote", "\"abc\" is an invalid float.", "\"abc\" is an invalid float."},
                      TextCase{"ThousandCharactersWhole", "\"" + kThousand + "\" is an invalid float.",
                               "\"" + kThousand + "\" is an invalid float."},
                      TextCase{"ThousandAndOneCut", "\"" + kThousand + "y\" is an invalid float.",
                               "\"" + kThousand + kEllipsis + "\" is an invalid float."},
                      TextCase{"QuoteMarksInsideTheQuote", "\"\"" + kThousand + "\"\" is an invalid float.",
                               "\"\"" + std::string(999, 'x') + kEllipsis + "\" is an invalid float."},
                      TextCase{"FourByteCharactersCountOnce",
                               "\"" + Repeated(kSmiley, 1001) + "\" is an invalid float.",
                               "\"" + Repeated(kSmiley, 1000) + kEllipsis + "\" is an invalid float."},
                      TextCase{"MalformedBytesCountOnceEach", "\"" + Repeated("\xFF", 1001) + "\" x.",
                               "\"" + Repeated("\xFF", 1000) + kEllipsis + "\" x."},
                      TextCase{"CutSequenceNotSplitFurther", "\"" + kThousand + "\xE2\x80\" x.",
                               "\"" + kThousand + kEllipsis + "\" x."},
                      TextCase{"NulsCountAndSurvive", "\"" + Repeated("\0"s, 1001) + "\" x.",
                               "\"" + Repeated("\0"s, 1000) + kEllipsis + "\" x."},
                      TextCase{"NoQuoteWholeMessageBounded", kThousand + "yz", kThousand + kEllipsis},
                      TextCase{"OneQuoteMarkWholeMessageBounded", "\"" + kThousand,
                               "\"" + std::string(999, 'x') + kEllipsis},
                      TextCase{"EmptyMessage", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A right-to-left character or a directional control in the quote brings the mark and the isolate.
// Overrides, embeddings and isolates are left out, since they could reorder the text or close the
// isolate early, while the right-to-left mark stays. The quote with only left-to-right controls is
// isolated even though plain abc is left. In BoundedThenIsolated the Hebrew letter is character
// 1001: the cut removes it first, so nothing needs isolating.
INSTANTIATE_TEST_SUITE_P(
    Directions, DisplayedMessage,
    ::testing::Values(TextCase{"LatinNotIsolated", "\"Höhe\" is an invalid float.",
                               "\"Höhe\" is an invalid float."},
                      TextCase{"Hebrew", "\"\u05E9\u05EA\" is an invalid float.",
                               kLrm + "\"" + kFsi + "\u05E9\u05EA" + kPdi + "\" is an invalid float."},
                      TextCase{"ArabicIndicDigits", "\"\u0661\u0662\" is an invalid float.",
                               kLrm + "\"" + kFsi + "\u0661\u0662" + kPdi + "\" is an invalid float."},
                      TextCase{"RightToLeftMarkKept", "\"\u200F12\" is an invalid float.",
                               kLrm + "\"" + kFsi + "\u200F12" + kPdi + "\" is an invalid float."},
                      TextCase{"OverrideLeftOut", "\"\u202E21\" is an invalid float.",
                               kLrm + "\"" + kFsi + "21" + kPdi + "\" is an invalid float."},
                      TextCase{"LeftToRightControlsLeftOutToo", "\"a\u202Db\u2066c\u2069\u202C\" x.",
                               kLrm + "\"" + kFsi + "abc" + kPdi + "\" x."},
                      TextCase{"AdlamFromTheSupplementaryPlane", "\"\U0001E900\" x.",
                               kLrm + "\"" + kFsi + "\U0001E900" + kPdi + "\" x."},
                      TextCase{"EmojiNotIsolated", "\"\U0001F600\" x.", "\"\U0001F600\" x."},
                      TextCase{"MalformedBytesKept", "\"\xFF\u05D0\xC3\" x.",
                               kLrm + "\"" + kFsi + "\xFF\u05D0\xC3" + kPdi + "\" x."},
                      TextCase{"BoundedThenIsolated", "\"" + kThousand + "\u05D0\" x.",
                               "\"" + kThousand + kEllipsis + "\" x."},
                      TextCase{"RightToLeftOutsideAQuoteLeftAlone", "\u05D0 failed", "\u05D0 failed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundedForDisplay, MegabyteQuoteIsCutAndIsolatedOnce) {
    const std::string message = "\"\u05D0" + std::string(1 << 20, '9') + "\" is an invalid float.";
    // The Hebrew letter is the first of the thousand characters, which leaves room for 999 digits.
    // The ellipsis belongs to the isolate, so it follows the quote's own direction.
    EXPECT_EQ(BoundedForDisplay(message), kLrm + "\"" + kFsi + "\u05D0" + std::string(999, '9') + kEllipsis +
                                              kPdi + "\" is an invalid float.");
}

class BreakPoints : public ::testing::TestWithParam<TextCase> {};

TEST_P(BreakPoints, FollowEveryFiftyCharactersWithoutWhiteSpace) {
    const std::string shown = BreakableForDisplay(GetParam().message);
    EXPECT_EQ(shown, GetParam().expected);
    // Taking the break points out must give back the message, so nothing else may be changed,
    // dropped or added.
    EXPECT_EQ(WithoutBreaks(shown), GetParam().message);
}

const std::string kFifty(50, '7');

// A run counts characters since the last white space or break point, and a break follows the
// fiftieth even where the text ends. So 101 digits get two breaks, after 50 and after 100, while
// 30 digits, a blank and 30 more get none. A no-break space also restarts the run. The 25 pairs of
// malformed bytes make 50 characters, not 25.
INSTANTIATE_TEST_SUITE_P(
    Runs, BreakPoints,
    ::testing::Values(TextCase{"ShortRunUntouched", std::string(49, '7'), std::string(49, '7')},
                      TextCase{"FiftyThenBreak", kFifty, kFifty + kZwsp},
                      TextCase{"HundredAndOne", kFifty + kFifty + "7", kFifty + kZwsp + kFifty + kZwsp + "7"},
                      TextCase{"BlankRestartsTheRun", std::string(30, '7') + " " + std::string(30, '7'),
                               std::string(30, '7') + " " + std::string(30, '7')},
                      TextCase{"LineEndRestartsTheRun", std::string(40, '7') + "\r\n" + std::string(40, '7'),
                               std::string(40, '7') + "\r\n" + std::string(40, '7')},
                      TextCase{"NoBreakSpaceRestartsTheRun", std::string(40, '7') + "\u00A0" + kFifty,
                               std::string(40, '7') + "\u00A0" + kFifty + kZwsp},
                      TextCase{"WholeCharactersCounted", Repeated(kSmiley, 51),
                               Repeated(kSmiley, 50) + kZwsp + kSmiley},
                      TextCase{"MalformedBytesCountedOnceEach", Repeated("\xE2\x80", 25) + "z",
                               Repeated("\xE2\x80", 25) + kZwsp + "z"},
                      TextCase{"NulsCounted", Repeated("\0"s, 50), Repeated("\0"s, 50) + kZwsp},
                      TextCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayedBoxText, MegabyteQuoteStaysSmallAndFullTextWhole) {
    const std::string message = "\"" + std::string(1 << 20, '9') + "\" is an invalid float.";
    // Bounding comes first, so break points go into about a thousand characters and not a million.
    // The instructions are added last and are neither counted nor broken.
    const std::string shown = ErrorBoxText(BreakableForDisplay(BoundedForDisplay(message)));
    EXPECT_EQ(WithoutBreaks(shown),
              "\"" + std::string(1000, '9') + kEllipsis + "\" is an invalid float." + kInstructions);
    // The same message without the display steps keeps its full megabyte.
    EXPECT_EQ(ErrorBoxText(message), message + kInstructions);
}

} // namespace
} // namespace shell

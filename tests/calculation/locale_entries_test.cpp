// SPDX-License-Identifier: MIT
// Separators from UTF-16 entries of the regional settings, and reads that fail.
#include "calculation/locale_entries.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace calculation {
namespace {

// Checks how UTF-16 locale entries become UTF-8 separators, in two layers. The first table hands
// entries straight to SeparatorFromEntry with "?" as a visible fallback. The later tests go
// through ReadFormatSettings, which calls a fake reader for the decimal and thousands entries and
// must cope with failed reads and wrong counts. An empty entry can mean a single NUL character,
// built here by count because a "\0" literal would convert to an empty string.
const std::string kNul(1, '\0');

std::u16string Units(std::initializer_list<char16_t> units) { return std::u16string(units); }

struct EntryCase {
    const char* name;
    // No value means the read failed, which is a different case from an entry that is present but
    // empty.
    std::optional<std::u16string> entry;
    std::string expected;
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class SeparatorFromEntryTable : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SeparatorFromEntryTable, FirstWholeCharacterOrFallback) {
    const EntryCase& c = GetParam();
    // The view points into the parameter, which outlives the call below.
    const auto entry = c.entry ? std::optional<std::u16string_view>(*c.entry) : std::nullopt;
    EXPECT_EQ(SeparatorFromEntry(entry, "?"), c.expected);
}

// Up to three units are accepted, and the whole entry must be valid UTF-16: a comma followed by a
// stray surrogate gives the fallback, although its first character is good.
INSTANTIATE_TEST_SUITE_P(
    Entries, SeparatorFromEntryTable,
    ::testing::Values(EntryCase{"Comma", u",", ","}, EntryCase{"NoBreakSpace", u"\u00A0", "\u00A0"},
                      EntryCase{"NarrowNoBreakSpace", u"\u202F", "\u202F"},
                      EntryCase{"RightQuote", u"\u2019", "\u2019"},
                      EntryCase{"SurrogatePairIsOneCharacter", u"\U00010330", "\U00010330"},
                      EntryCase{"FirstOfThree", u"abc", "a"}, EntryCase{"PairBeforeLetter", u"\U00010330x", "\U00010330"},
                      EntryCase{"EmptyMeansNul", u"", kNul}, EntryCase{"FailedRead", std::nullopt, "?"},
                      EntryCase{"FourUnits", u"abcd", "?"}, EntryCase{"LoneHighSurrogate", Units({0xD800}), "?"},
                      EntryCase{"LoneLowSurrogate", Units({0xDC00}), "?"},
                      EntryCase{"HighSurrogateBeforeLetter", Units({0xD800, u'a'}), "?"},
                      EntryCase{"StraySurrogateLater", Units({u',', 0xDC00}), "?"},
                      EntryCase{"SwappedPair", Units({0xDF30, 0xD800}), "?"}),
    [](const auto& info) { return std::string(info.param.name); });

// A reader shaped like GetLocaleInfoEx: an entry that does not fit with its terminator fails.
class FakeEntries {
public:
    std::map<LocaleEntry, std::optional<std::u16string>> entries;
    // Replaces the count of successful reads only; an entry that is missing or too long still
    // returns 0.
    int claimed = 0;  // a count to return instead of the true one, when not 0

    LocaleEntryReader Reader() {
        // The lambda keeps a pointer to this object, so the fake must outlive the reader. Entries
        // and the claimed count are looked up at each call.
        return [this](LocaleEntry entry, char16_t* buffer, int units) {
            EXPECT_EQ(units, 4);
            const auto& text = entries[entry];
            // With room for 4 units, "abc" needs 3 + 1 and fits, while "abcd" needs 5 and fails.
            if (!text || static_cast<int>(text->size()) + 1 > units)
                return 0;
            // copy writes no terminator, so the next line adds it; the returned count includes it.
            text->copy(buffer, text->size());
            buffer[text->size()] = u'\0';
            return claimed != 0 ? claimed : static_cast<int>(text->size()) + 1;
        };
    }
};

struct ReadCase {
    const char* name;
    std::optional<std::u16string> decimal;
    std::optional<std::u16string> thousands;
    std::string expectedDecimal;
    std::string expectedThousands;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadThroughReaderTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadThroughReaderTable, Separators) {
    const ReadCase& c = GetParam();
    FakeEntries fake;
    fake.entries = {{LocaleEntry::DecimalSeparator, c.decimal}, {LocaleEntry::ThousandSeparator, c.thousands}};
    const TFormatSettings settings = ReadFormatSettings(fake.Reader());
    EXPECT_EQ(settings.DecimalSeparator, c.expectedDecimal);
    EXPECT_EQ(settings.ThousandSeparator, c.expectedThousands);
}

// Failed reads fall back to "." and ",". Empty entries differ by kind: an empty thousands entry
// becomes NUL and turns grouping off, while an empty decimal entry keeps the point.
INSTANTIATE_TEST_SUITE_P(
    Reads, ReadThroughReaderTable,
    ::testing::Values(ReadCase{"German", u",", u".", ",", "."},
                      ReadCase{"Swiss", u".", u"\u2019", ".", "\u2019"},
                      ReadCase{"BothFail", std::nullopt, std::nullopt, ".", ","},
                      ReadCase{"ThreeCharactersFit", u"abc", u"xyz", "a", "x"},
                      ReadCase{"FourCharactersFail", u"abcd", u"wxyz", ".", ","},
                      ReadCase{"EmptyThousandsMeansNoGrouping", u",", u"", ",", kNul},
                      ReadCase{"EmptyDecimalKeepsThePoint", u"", u".", ".", "."},
                      ReadCase{"NotConvertible", Units({0xDC00}), Units({0xD800}), ".", ","}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadThroughReader, CountsOutsideTheBufferAreFailures) {
    FakeEntries fake;
    fake.entries = {{LocaleEntry::DecimalSeparator, u","}, {LocaleEntry::ThousandSeparator, u"."}};
    // The buffer holds 4 units, so 99 and 5 are too many and -1 is no count. The fake still writes
    // good text, so only the count can cause the fallback.
    for (int claimed : {99, 5, -1}) {
        SCOPED_TRACE(claimed);
        fake.claimed = claimed;
        const TFormatSettings settings = ReadFormatSettings(fake.Reader());
        EXPECT_EQ(settings.DecimalSeparator, ".");
        EXPECT_EQ(settings.ThousandSeparator, ",");
    }
}

TEST(ReadThroughReader, EntryEndsAtItsTerminator) {
    FakeEntries fake;
    fake.entries = {{LocaleEntry::DecimalSeparator, u","}, {LocaleEntry::ThousandSeparator, u"."}};
    // Only two units were written, the separator and its terminator. The reading code must stop at
    // the terminator and not take in the rest of the buffer.
    fake.claimed = 4;  // the whole buffer, terminator and all
    const TFormatSettings settings = ReadFormatSettings(fake.Reader());
    EXPECT_EQ(settings.DecimalSeparator, ",");
    EXPECT_EQ(settings.ThousandSeparator, ".");
}

} // namespace
} // namespace calculation

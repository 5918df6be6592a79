// SPDX-License-Identifier: MIT
// Separators read from Windows locales: named ones, the user's, and the user's own changes.
//
// The WindowsLocale suites read or change the user's settings, which all programs in one Wine
// prefix share: CTest runs them in a prefix of their own, one at a time, under chosen LC_ALL
// values.
#include "calculation/format_settings.h"
#include "calculation/locale_settings.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <string>

namespace calculation {
namespace {

const std::string kNul(1, '\0');

struct NamedCase {
    const char* name;
    const char* locale;
    std::string decimal;
    std::string thousands;
};

void PrintTo(const NamedCase& c, std::ostream* out) { *out << c.locale; }

class WindowsLocaleNamed : public ::testing::TestWithParam<NamedCase> {};

TEST_P(WindowsLocaleNamed, Separators) {
    const NamedCase& c = GetParam();
    const TFormatSettings settings = ReadFormatSettings(c.locale);
    EXPECT_EQ(settings.DecimalSeparator, c.decimal);
    EXPECT_EQ(settings.ThousandSeparator, c.thousands);
}

// Wine's tables: its fr-FR groups with U+00A0, where newer Windows has U+202F.
INSTANTIATE_TEST_SUITE_P(
    Locales, WindowsLocaleNamed,
    ::testing::Values(NamedCase{"German", "de-DE", ",", "."}, NamedCase{"English", "en-US", ".", ","},
                      NamedCase{"French", "fr-FR", ",", "\u00A0"}, NamedCase{"Swiss", "de-CH", ".", "\u2019"},
                      NamedCase{"Unknown", "xx-NOWHERE", ".", ","}, NamedCase{"NotUtf8", "\xFF", ".", ","}),
    [](const auto& info) { return std::string(info.param.name); });

std::string UserDefaultLocaleName() {
    std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> name{};
    GetUserDefaultLocaleName(name.data(), static_cast<int>(name.size()));
    std::string ascii;
    for (const wchar_t* c = name.data(); *c != L'\0'; ++c)
        ascii += static_cast<char>(*c);
    return ascii;
}

struct UserCase {
    const char* lcAll;
    const char* locale;
    std::string decimal;
    std::string thousands;
};

// What Wine makes of each LC_ALL value that CTest runs the suite under.
const UserCase kUserCases[] = {{"de_DE.UTF-8", "de-DE", ",", "."},
                               {"en_US.UTF-8", "en-US", ".", ","},
                               {"fr_FR.UTF-8", "fr-FR", ",", "\u00A0"},
                               {"de_CH.UTF-8", "de-CH", ".", "\u2019"},
                               {"C", "en-US", ".", ","}};

TEST(WindowsLocaleOfUser, FollowsTheEnvironment) {
    const char* lcAll = std::getenv("LC_ALL");
    ASSERT_NE(lcAll, nullptr) << "CTest runs this under a chosen LC_ALL";
    const UserCase* c = std::find_if(std::begin(kUserCases), std::end(kUserCases),
                                     [&](const UserCase& row) { return std::string(row.lcAll) == lcAll; });
    ASSERT_NE(c, std::end(kUserCases)) << "no row for LC_ALL=" << lcAll;
    ASSERT_EQ(UserDefaultLocaleName(), c->locale);
    const TFormatSettings settings = ReadFormatSettings("");
    EXPECT_EQ(settings.DecimalSeparator, c->decimal);
    EXPECT_EQ(settings.ThousandSeparator, c->thousands);
    InitDefaultFormatSettings();
    EXPECT_EQ(DefaultFormatSettings.DecimalSeparator, c->decimal);
    EXPECT_EQ(DefaultFormatSettings.ThousandSeparator, c->thousands);
    DefaultFormatSettings = TFormatSettings{};
}

TEST(WindowsLocaleOfUser, ReadingLeavesTheThreadLocale) {
    const LCID before = GetThreadLocale();
    ReadFormatSettings("");
    ReadFormatSettings("fr-FR");
    EXPECT_EQ(GetThreadLocale(), before);
}

struct OverrideCase {
    const char* name;
    LCTYPE entry;
    std::wstring value;
    std::string decimal;
    std::string thousands;
};

void PrintTo(const OverrideCase& c, std::ostream* out) { *out << c.name; }

// Changes one entry of the user's settings, as the regional settings dialog does, and puts
// both entries back afterwards.
class WindowsLocaleOverride : public ::testing::TestWithParam<OverrideCase> {
protected:
    void SetUp() override {
        // The entry not changed is expected German.
        ASSERT_EQ(UserDefaultLocaleName(), "de-DE") << "CTest runs this under LC_ALL=de_DE.UTF-8";
        for (LCTYPE type : {LOCALE_SDECIMAL, LOCALE_STHOUSAND})
            ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, saved_[Index(type)].data(), 16), 0);
    }
    void TearDown() override {
        for (LCTYPE type : {LOCALE_SDECIMAL, LOCALE_STHOUSAND})
            SetLocaleInfoW(LOCALE_USER_DEFAULT, type, saved_[Index(type)].data());
    }

private:
    static std::size_t Index(LCTYPE type) { return type == LOCALE_SDECIMAL ? 0 : 1; }
    std::array<std::array<wchar_t, 16>, 2> saved_{};
};

TEST_P(WindowsLocaleOverride, UsersOwnChangeCounts) {
    const OverrideCase& c = GetParam();
    // Wine keeps whatever it is given; a refused entry would leave nothing to check.
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, c.entry, c.value.c_str()))
        << "the user's settings refused the entry, error " << GetLastError();
    const TFormatSettings settings = ReadFormatSettings("");
    EXPECT_EQ(settings.DecimalSeparator, c.decimal);
    EXPECT_EQ(settings.ThousandSeparator, c.thousands);
}

// Run under LC_ALL=de_DE.UTF-8: the entry not changed stays German.
INSTANTIATE_TEST_SUITE_P(
    Entries, WindowsLocaleOverride,
    ::testing::Values(OverrideCase{"ThousandsApostrophe", LOCALE_STHOUSAND, L"'", ",", "'"},
                      OverrideCase{"ThousandsEmpty", LOCALE_STHOUSAND, L"", ",", kNul},
                      OverrideCase{"ThousandsTooLong", LOCALE_STHOUSAND, L"abcd", ",", ","},
                      OverrideCase{"ThousandsSurrogatePair", LOCALE_STHOUSAND, L"\U00010330", ",", "\U00010330"},
                      OverrideCase{"ThousandsLoneSurrogate", LOCALE_STHOUSAND, std::wstring(1, wchar_t{0xD800}), ",", ","},
                      OverrideCase{"DecimalThreeCharacters", LOCALE_SDECIMAL, L"abc", "a", "."},
                      OverrideCase{"DecimalTooLong", LOCALE_SDECIMAL, L"abcd", ".", "."},
                      OverrideCase{"DecimalEmpty", LOCALE_SDECIMAL, L"", ".", "."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace calculation

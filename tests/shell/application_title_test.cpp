// SPDX-License-Identifier: MIT
// The application title: the executable's name without directory and extension.
#include "shell/application_title.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

// Runs a table of paths through ApplicationTitle() and compares the titles. A case consists of a
// test name, the path and the expected title, and the parameterised test below handles one case at
// a time. A separate test covers bytes that are not valid UTF-8.
struct TitleCase {
    const char* name;
    const char* path;
    const char* title;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside the
// struct. It makes a failure show the path.
void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << '"' << c.path << '"';
}

class TitleFromPath : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleFromPath, IsTheFileNameWithoutItsLastExtension) {
    EXPECT_EQ(ApplicationTitle(GetParam().path), GetParam().title);
}

// Slash, backslash and colon all end the directory part, and the last dot after it starts the
// extension. So "/tmp/pyr.amide.tar.gz" gives "pyr.amide.tar", and ".pyramide" leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, TitleFromPath,
    ::testing::Values(TitleCase{"LinuxPath", "/usr/bin/pyramide", "pyramide"},
                      TitleCase{"BareName", "pyramide", "pyramide"},
                      TitleCase{"WindowsPath", "C:\\Programme\\Pyramide\\pyramide.exe", "pyramide"},
                      TitleCase{"DriveOnly", "C:pyramide.exe", "pyramide"},
                      TitleCase{"MixedSeparators", "/opt/x\\y:pyramide.bin", "pyramide"},
                      TitleCase{"DotInTheDirectory", "/opt/pyr.amide/pyramide", "pyramide"},
                      TitleCase{"OnlyTheLastExtension", "/tmp/pyr.amide.tar.gz", "pyr.amide.tar"},
                      TitleCase{"TrailingDot", "/tmp/pyramide.", "pyramide"},
                      TitleCase{"Spaces", "/tmp/Pyramide Rechner.exe", "Pyramide Rechner"},
                      TitleCase{"Umlaut", "/tmp/grün.exe", "grün"},
                      TitleCase{"HiddenFile", "/tmp/.pyramide", ""},
                      TitleCase{"DirectoryOnly", "/usr/bin/", ""}, TitleCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A hex escape runs on for as long as hex digits follow; it ends here because n is none. The
// single byte must come through unchanged.
TEST(ApplicationTitle, KeepsBytesThatAreNoUtf8) {
    EXPECT_EQ(ApplicationTitle("/tmp/gr\xFCn.exe"), "gr\xFCn");
}

} // namespace
} // namespace shell

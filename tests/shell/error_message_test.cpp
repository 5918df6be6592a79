// SPDX-License-Identifier: MIT
// The message of an error that reached the report, and the silent kind.
#include "shell/error_message.h"

#include "calculation/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace shell {
namespace {

using namespace std::string_literals;

// Checks which text is taken from a caught error and whether the error counts as silent. Each case
// carries a function that throws; the test catches the result as an exception_ptr and passes it to
// both functions. This class stands for errors derived from EAbort, which must be silent as well
// while keeping their own message.
class AbortKin : public calculation::EAbort {
public:
    AbortKin() : EAbort("kin of abort") {}
};

// Turns a throw into a pointer that can be handed on. Catching everything lets it take values that
// are no standard exceptions, such as an int; if nothing is thrown, the result is null.
std::exception_ptr Caught(const std::function<void()>& raise) {
    try {
        raise();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

struct MessageCase {
    const char* name;
    std::function<void()> raise;
    // A std::string, not a C string, because one expected message contains a NUL character in its
    // middle.
    std::string message;
    bool silent;
};

// Prints the case name, since a std::function has no readable form.
void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.name;
}

class Message : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Message, IsTakenFromTheError) {
    const std::exception_ptr error = Caught(GetParam().raise);
    EXPECT_EQ(ErrorMessage(error), GetParam().message);
    EXPECT_EQ(IsSilentError(error), GetParam().silent);
}

// An octal escape takes at most three digits, so "\0002" is a NUL followed by the character 2. The
// s suffix keeps the full length; a plain literal would end at the NUL when converted. The thrown
// 42 has no text of its own and yields "Unknown error".
INSTANTIATE_TEST_SUITE_P(
    Errors, Message,
    ::testing::Values(
        MessageCase{"Conversion", [] { throw calculation::EConvertError("\"abc\" is an invalid float"); },
                    "\"abc\" is an invalid float", false},
        MessageCase{"NulKeptWhereWhatWouldEnd",
                    [] { throw calculation::EConvertError("\"1\0002\" is an invalid float"s); },
                    "\"1\0002\" is an invalid float"s, false},
        MessageCase{"Overflow", [] { throw calculation::EOverflow(); }, "Floating point overflow", false},
        MessageCase{"StandardError", [] { throw std::runtime_error("Disk full."); }, "Disk full.", false},
        MessageCase{"NotEvenAStandardError", [] { throw 42; }, "Unknown error", false},
        MessageCase{"Abort", [] { throw calculation::EAbort(); }, "Operation aborted", true},
        MessageCase{"KinOfAbort", [] { throw AbortKin(); }, "kin of abort", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace shell

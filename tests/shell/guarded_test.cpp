// SPDX-License-Identifier: MIT
// The boundary around a handler: whatever escapes it reaches the report, and nothing else does.
#include "shell/guarded.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace shell {
namespace {

// Runs handlers through Guarded and checks what its report receives: nothing after a normal
// return, one exception after a throw. The report gets a std::exception_ptr, which WhatOf rethrows
// to turn it into text that can be compared. The fixture collects these texts afresh for each
// test, while the report that is a plain function writes to a variable at namespace level, as it
// can capture nothing.
std::string WhatOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "(not a std::exception)";
    }
}

class GuardedTest : public ::testing::Test {
protected:
    void Record(std::exception_ptr error) { reported.push_back(WhatOf(error)); }
    std::vector<std::string> reported;
};

TEST_F(GuardedTest, AHandlerThatReturnsReportsNothing) {
    bool ran = false;
    Guarded([&] { ran = true; }, [this](std::exception_ptr error) { Record(error); });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(reported.empty());
}

TEST_F(GuardedTest, AnErrorReachesTheReportAndGoesNoFurther) {
    int steps = 0;
    Guarded(
        [&] {
            ++steps;
            throw std::runtime_error("Floating point overflow");
        },
        [this](std::exception_ptr error) { Record(error); });
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(reported, std::vector<std::string>{"Floating point overflow"});
}

TEST_F(GuardedTest, AnythingThrownIsReported) {
    // An int matches only the catch (...) branch of WhatOf, hence the placeholder text.
    Guarded([] { throw 42; }, [this](std::exception_ptr error) { Record(error); });
    EXPECT_EQ(reported, std::vector<std::string>{"(not a std::exception)"});
}

std::string reportedByFunction;

void ReportByFunction(std::exception_ptr error) noexcept {
    reportedByFunction = WhatOf(error);
}

TEST(Guarded, TakesAFunctionAsTheReport) {
    // Checked at compile time without running the call. The handler here is not noexcept, so the
    // promise does not depend on it.
    static_assert(noexcept(Guarded([] {}, ReportByFunction)));
    Guarded([] { throw std::logic_error("by a function"); }, ReportByFunction);
    EXPECT_EQ(reportedByFunction, "by a function");
}

} // namespace
} // namespace shell

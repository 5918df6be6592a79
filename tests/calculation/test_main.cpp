// SPDX-License-Identifier: MIT
// The core's tests run under the floating-point policy the program sets before anything else.
#include "calculation/fp_policy.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    calculation::SetFloatingPointPolicy();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

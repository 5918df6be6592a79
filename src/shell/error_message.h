// SPDX-License-Identifier: MIT
// What an error that reached the report says, and whether it says anything at all.
#pragma once

#include <exception>
#include <string>

namespace shell {

// Whether `error` is of the silent kind: calculation::EAbort and its kin.
bool IsSilentError(std::exception_ptr error) noexcept;

// The message `error` carries: calculation::Exception::Message() whole (a typed NUL and what
// follows it kept), what() of any other standard exception, "Unknown error" for anything else.
std::string ErrorMessage(std::exception_ptr error);

} // namespace shell

// SPDX-License-Identifier: MIT
// Error classes of the calculation; their messages are shown to the user as they stand.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace calculation {

// Base of every error the program raises; carries a UTF-8 message. The message may quote
// typed text with NUL bytes in it: Message() keeps them, what() ends at the first.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is no number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Errors that the processor's floating-point unit would report.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EDivByZero : public EMathError {
public:
    EDivByZero() : EMathError("Division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// The silent error: it ends what is running and shows nothing.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    using Exception::Exception;
};

} // namespace calculation

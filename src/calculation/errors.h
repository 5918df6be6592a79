// SPDX-License-Identifier: MIT
// Error classes of the calculation; their messages are shown to the user as they stand.
#pragma once

#include <stdexcept>
#include <string>

namespace calculation {

// Base of every error the program raises; carries a UTF-8 message.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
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

// SPDX-License-Identifier: MIT
// The process-wide floating-point policy: round to nearest even, gradual underflow, and
// overflow, division by zero and invalid operation reported as typed errors.
//
// The processor's traps stay masked: a trap would arrive as a signal anywhere, even in the
// C library. Instead every step that can fail checks the status flags it raised. WebAssembly
// keeps no flags: there ClearFloatingPointErrors and RaisePendingFloatingPointError do nothing,
// and the narrowing and the square tell an overflow by their result's range.
#pragma once

namespace calculation {

// Sets round-to-nearest-even, no flush-to-zero, no denormals-are-zero, all traps masked,
// 64-bit x87 precision (on ARM: round to nearest, flush-to-zero off, every trap enable
// off), and clears the status flags. Throws std::runtime_error if the
// hardware does not keep it. The control words belong to the calling thread: a thread
// started later inherits them on Linux but starts with the system's defaults on Windows.
void SetFloatingPointPolicy();

// True while the policy set above is in force.
bool FloatingPointPolicyHolds();

// Clears the overflow, division-by-zero and invalid-operation flags before a checked step.
void ClearFloatingPointErrors();

// Raises EOverflow, EDivByZero or EInvalidOp if the step since ClearFloatingPointErrors()
// raised that flag; the policy is restored first.
void RaisePendingFloatingPointError();

// Restores the policy and raises EOverflow.
[[noreturn]] void RaiseOverflow();

} // namespace calculation

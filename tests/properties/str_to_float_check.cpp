// SPDX-License-Identifier: MIT
// One StrToFloat call, classified and compared with the reference.
#include "properties/str_to_float_check.h"

#include "calculation/errors.h"
#include "calculation/number_text.h"
#include "properties/str_to_float_reference.h"

#include <bit>
#include <cstdint>
#include <cstdio>

namespace properties {
namespace {

using Outcome = ExpectedConversion::Outcome;

const char* NameOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Value:
        return "a value";
    case Outcome::Invalid:
        return "EConvertError";
    case Outcome::Overflow:
        return "EOverflow";
    }
    return "?";
}

// The hexadecimal form shows the double exactly, so two neighbouring values that a short decimal
// form would print alike stay distinguishable in the report.
std::string Hex(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return buffer;
}

// The message is filled only from a caught exception and stays empty for a value; the value stays
// 0.0 for an error.
struct Actual {
    Outcome outcome;
    double value = 0.0;
    std::string message;
};

// Turns the two expected exceptions into outcomes, so that CheckStrToFloat can compare a failed
// call with the reference just like a successful one.
Actual Convert(std::string_view text, const calculation::TFormatSettings& settings) {
    try {
        return {Outcome::Value, calculation::StrToFloat(text, settings), {}};
    } catch (const calculation::EConvertError& e) {
        return {Outcome::Invalid, 0.0, e.Message()};
    } catch (const calculation::EOverflow& e) {
        return {Outcome::Overflow, 0.0, e.Message()};
    }
    // Anything else propagates: a fuzzer reports it as a crash, which it is.
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string(...) here.
std::string InvalidFloatMessage(std::string_view text) {
    std::string message = "\"";
    message.append(text).append("\" is an invalid float");
    return message;
}

std::optional<std::string> CompareMessage(const Actual& actual, std::string_view text) {
    // The wording follows the actual outcome, which the caller has already found equal to the
    // expected one. An invalid text is quoted in full, with any blanks around it.
    const std::string expected =
        actual.outcome == Outcome::Overflow ? "Floating point overflow" : InvalidFloatMessage(text);
    if (actual.message == expected)
        return std::nullopt;
    return "message \"" + actual.message + "\", expected \"" + expected + "\"";
}

} // namespace

std::optional<std::string> CheckStrToFloat(std::string_view text,
                                           const calculation::TFormatSettings& settings) {
    const ExpectedConversion expected = ReferenceStrToFloat(text, settings);
    const Actual actual = Convert(text, settings);
    // The kind of result is compared first; only when it agrees does the message of an error or
    // the value of a success have a meaningful counterpart.
    if (actual.outcome != expected.outcome)
        return std::string("gave ") + NameOf(actual.outcome) + ", expected " + NameOf(expected.outcome);
    if (actual.outcome != Outcome::Value)
        return CompareMessage(actual, text);
    // Comparing bits is stricter than ==: 0.0 and -0.0 are equal as doubles but differ here, so a
    // lost minus sign on a zero is reported.
    if (std::bit_cast<std::uint64_t>(actual.value) != std::bit_cast<std::uint64_t>(expected.value))
        return "gave " + Hex(actual.value) + ", expected " + Hex(expected.value);
    return std::nullopt;
}

} // namespace properties

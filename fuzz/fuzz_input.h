// SPDX-License-Identifier: MIT
// Taking separators and values from the bytes a fuzzer hands over.
#pragma once

#include "calculation/format_settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

namespace fuzzing {

// ASCII, NUL, blank and the non-ASCII separators of real locales.
inline const std::array<std::string, 8> kSeparators = {".", ",",      " ",      std::string(1, '\0'),
                                                       "'", "\u202F", "\u2019", "\u00A0"};

// The bytes not yet taken.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    std::size_t Size() const { return rest_.size(); }
    std::string_view Rest() const { return rest_; }

    std::uint8_t Byte() {
        if (rest_.empty())
            return 0;
        const auto byte = static_cast<std::uint8_t>(rest_[0]);
        rest_.remove_prefix(1);
        return byte;
    }

    // The next sizeof(T) bytes as a T, zeros where the input has run out.
    template <typename T> T Bits() {
        std::array<char, sizeof(T)> bytes{};
        const std::size_t n = std::min(bytes.size(), rest_.size());
        std::memcpy(bytes.data(), rest_.data(), n);
        rest_.remove_prefix(n);
        T value;
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }

private:
    std::string_view rest_;
};

inline std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && c != '\\') {
            out += c;
        } else {
            static const char* const kHex = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

// A broken property ends the run: libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(std::string_view what, std::string_view text,
                              const calculation::TFormatSettings& settings, std::string_view problem) {
    std::cerr << what << " \"" << Printable(text) << "\" with decimal \""
              << Printable(settings.DecimalSeparator) << "\" and thousands \""
              << Printable(settings.ThousandSeparator) << "\": " << problem << '\n';
    std::abort();
}

} // namespace fuzzing

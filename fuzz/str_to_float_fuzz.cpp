// SPDX-License-Identifier: MIT
// Fuzzes StrToFloat: arbitrary bytes under separator pairs drawn from the input.
#include "fuzz_input.h"
#include "properties/str_to_float_check.h"

namespace {

// Three header bytes: two 3-bit picks from kSeparators, and per separator one bit that
// takes an arbitrary ASCII byte from the next header byte instead.
calculation::TFormatSettings ChooseSeparators(fuzzing::FuzzInput& input) {
    const std::uint8_t pick = input.Byte();
    const std::uint8_t rawDecimal = input.Byte() & 0x7F;
    const std::uint8_t rawThousands = input.Byte() & 0x7F;
    calculation::TFormatSettings settings;
    settings.DecimalSeparator =
        (pick & 0x40) ? std::string(1, static_cast<char>(rawDecimal)) : fuzzing::kSeparators[pick & 7];
    settings.ThousandSeparator = (pick & 0x80) ? std::string(1, static_cast<char>(rawThousands))
                                               : fuzzing::kSeparators[(pick >> 3) & 7];
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const calculation::TFormatSettings settings = ChooseSeparators(input);
    const std::string_view text = input.Rest();
    if (const auto problem = properties::CheckStrToFloat(text, settings))
        fuzzing::Fail("StrToFloat", text, settings, *problem);
    return 0;
}

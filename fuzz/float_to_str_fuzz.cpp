// SPDX-License-Identifier: MIT
// Fuzzes FloatToStrF: 32-bit patterns and doubles, under separator pairs from the input.
#include "calculation/number_text.h"
#include "fuzz_input.h"
#include "properties/format_check.h"

#include <bit>
#include <cmath>
#include <cstdio>

namespace {

const std::array<std::string, 4> kDecimalSeparators = {",", ".", "'", "\u066B"};

// One header byte: bits 0-1 the decimal separator, bits 2-4 the thousands separator (NUL
// when both would be the same), bit 7 doubles instead of singles.
struct Header {
    calculation::TFormatSettings settings;
    bool doubles;
};

Header ReadHeader(fuzzing::FuzzInput& input) {
    const std::uint8_t pick = input.Byte();
    Header header{{kDecimalSeparators[pick & 3], fuzzing::kSeparators[(pick >> 2) & 7]}, (pick & 0x80) != 0};
    if (header.settings.ThousandSeparator == header.settings.DecimalSeparator)
        header.settings.ThousandSeparator = std::string(1, '\0');
    return header;
}

void CheckValue(double value, const calculation::TFormatSettings& settings) {
    if (!std::isfinite(value))
        return;
    const std::string text = calculation::FloatToStrF(value, calculation::ffNumber, 8, 2, settings);
    if (const auto problem = properties::CheckFormattedNumber(value, text, settings)) {
        char shown[64];
        std::snprintf(shown, sizeof shown, "%a", value);
        fuzzing::Fail(std::string("FloatToStrF(") + shown + ") gave", text, settings, *problem);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const Header header = ReadHeader(input);
    do {
        const double value = header.doubles
                                 ? input.Bits<double>()
                                 : static_cast<double>(std::bit_cast<float>(input.Bits<std::uint32_t>()));
        CheckValue(value, header.settings);
    } while (input.Size() > 0);
    return 0;
}

// SPDX-License-Identifier: MIT
#include "web/browser_settings.h"

#include "calculation/fp_policy.h"
#include "shell/utf8_character.h"

#include <string>

namespace web {
namespace {

std::string FirstCharacter(std::string_view text, std::string_view fallback) {
    // CharacterAt reads byte 0 unchecked, so empty text must return first.
    if (text.empty())
        return std::string(fallback);
    // A no-break space (C2 A0) has length 2, so both its bytes are kept.
    return std::string(text.substr(0, shell::CharacterAt(text, 0).length));
}

} // namespace

calculation::TFormatSettings SettingsFromSeparators(std::string_view decimal, std::string_view thousands) {
    // The explicit length 1 keeps the NUL; the bare literal would make an empty view.
    return {FirstCharacter(decimal, "."), FirstCharacter(thousands, std::string_view("\0", 1))};
}

void StartNumbers(std::string_view decimal, std::string_view thousands) {
    // Replaces a global that pyramide_warm_up reads later.
    calculation::DefaultFormatSettings = SettingsFromSeparators(decimal, thousands);
    calculation::SetFloatingPointPolicy();
}

} // namespace web

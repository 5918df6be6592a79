// SPDX-License-Identifier: MIT
// The application title.
#include "shell/application_title.h"

namespace shell {

std::string ApplicationTitle(std::string_view executablePath) {
    // Backslash and colon count as separators too, whatever system the name comes from. All
    // three are ASCII, so a byte search never cuts a UTF-8 character.
    const std::size_t separator = executablePath.find_last_of("/\\:");
    const std::string_view fileName =
        separator == std::string_view::npos ? executablePath : executablePath.substr(separator + 1);
    return std::string(fileName.substr(0, fileName.rfind('.')));
}

} // namespace shell

// SPDX-License-Identifier: MIT
#include "win32/high_contrast.h"

namespace win32 {

// The call needs cbSize filled in beforehand. If it fails, High Contrast counts as off.
bool HighContrastOn() {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) != 0 &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace win32

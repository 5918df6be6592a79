// SPDX-License-Identifier: MIT
// The process-wide number settings.
#include "calculation/format_settings.h"

namespace calculation {

TFormatSettings DefaultFormatSettings;

} // namespace calculation

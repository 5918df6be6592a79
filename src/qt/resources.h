// SPDX-License-Identifier: MIT
// The pictures and the layout's resources compiled into the program.
#pragma once

namespace qt {

// Registers the compiled resources (":/pyramide/..."); safe to call more than once.
void LoadResources();

} // namespace qt

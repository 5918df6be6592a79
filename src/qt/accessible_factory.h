// SPDX-License-Identifier: MIT
// Our own accessible interfaces where Qt's would mislead a screen reader: the window as a
// frame, the drawing as an image, the fields and the error text with their language, the
// result tables with their headers, and the announcement.
#pragma once

namespace qt {

// Installs them for the whole program; calling it again changes nothing.
void InstallAccessibleFactory();

} // namespace qt

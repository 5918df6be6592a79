// SPDX-License-Identifier: MIT
// How the running program names itself to the desktop.
#pragma once

class QGuiApplication;

namespace qt {

// The desktop entry and icon theme name of the program.
inline constexpr const char* kDesktopId = "de.pyramide.Pyramide";

// Names the application after its executable (so window managers, docks and task bars
// group and label its window by that name), links it to its desktop entry and gives it
// its icon.
void ApplyApplicationIdentity(QGuiApplication& application);

} // namespace qt

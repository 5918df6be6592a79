// SPDX-License-Identifier: MIT
// The pictures compiled into the program, rendered from their SVG sources when it was built.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace qt {

// Registers the compiled resources (":/pyramide/..."); safe to call more than once.
void LoadResources();

// A raw picture of the resources (".argb32"); null if there is none of that name or it is
// damaged.
QImage ReadPicture(const QString& name);

// The program's icon, at each size of the icon theme.
QIcon ProgramIcon();
// The close button's door glyph, at 1x and 2x.
QIcon DoorGlyph();

} // namespace qt

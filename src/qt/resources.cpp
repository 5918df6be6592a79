// SPDX-License-Identifier: MIT
// Registration of the compiled resources.
#include "qt/resources.h"

#include <QtGlobal>

// Resources in a static library are not registered on their own; the macro must stand
// outside any namespace.
static void RegisterPyramideResources() {
    Q_INIT_RESOURCE(pyramide);
}

namespace qt {

void LoadResources() {
    static const bool registered = (RegisterPyramideResources(), true);
    (void)registered;
}

} // namespace qt

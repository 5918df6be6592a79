// SPDX-License-Identifier: MIT
// Pyramide: the calculator's entry point.
#include "calculation/fp_policy.h"
#include "calculation/locale_settings.h"
#include "shell/application_identity.h"
#include "shell/pyramide_application.h"
#include "shell/tfpyramide.h"

#include <memory>

// Sets the floating-point policy and the default format settings before anything else runs, then
// hands Run a factory, so that the window is built only once the application object exists.
int main(int argc, char* argv[]) {
    calculation::SetFloatingPointPolicy();
    calculation::InitDefaultFormatSettings();
    shell::PyramideApplication app(argc, argv);
    shell::ApplyApplicationIdentity(app);
    return app.Run([] { return std::make_unique<shell::Tfpyramide>(); });
}

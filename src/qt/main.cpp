// SPDX-License-Identifier: MIT
// Pyramide: the calculator's entry point.
#include "calculation/fp_policy.h"
#include "calculation/locale_settings.h"
#include "qt/application_identity.h"
#include "qt/pyramide_application.h"
#include "qt/tfpyramide.h"

#include <memory>

// Sets floating-point policy and format settings before the application object exists, then passes
// Run a factory, so that an error while creating the window is reported.
int main(int argc, char* argv[]) {
    calculation::SetFloatingPointPolicy();
    calculation::InitDefaultFormatSettings();
    qt::PyramideApplication app(argc, argv);
    qt::ApplyApplicationIdentity(app);
    return app.Run([] { return std::make_unique<qt::Tfpyramide>(); });
}

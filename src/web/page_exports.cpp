// SPDX-License-Identifier: MIT
// The functions the page's script calls. Texts arrive as UTF-8 bytes with their length.
#include "calculation/format_settings.h"
#include "calculation/fp_policy.h"
#include "shell/application_title.h"
#include "web/pyramide_page.h"

#include <emscripten.h>

#include <memory>
#include <string_view>

namespace {

std::unique_ptr<web::PyramidePage> page;

std::string_view Text(const char* data, std::size_t size) {
    return {data, size};
}

// The moves the script may ask for.
bool IsMove(int move) {
    return move >= static_cast<int>(shell::GridMove::Up) && move <= static_cast<int>(shell::GridMove::RowEnd);
}

} // namespace

extern "C" {

// Starts the calculator anew: the number settings from the browser's separators, the
// floating-point policy, the window's set-up. `program` names the page's script, after which
// the program is titled.
EMSCRIPTEN_KEEPALIVE void pyramide_start(const char* program, std::size_t programSize, const char* decimal,
                                         std::size_t decimalSize, const char* thousands,
                                         std::size_t thousandsSize) {
    calculation::DefaultFormatSettings =
        web::SettingsFromSeparators(Text(decimal, decimalSize), Text(thousands, thousandsSize));
    calculation::SetFloatingPointPolicy();
    page = std::make_unique<web::PyramidePage>(shell::ApplicationTitle(Text(program, programSize)));
    page->FormCreate();
}

EMSCRIPTEN_KEEPALIVE void pyramide_calculate(const char* edge, std::size_t edgeSize, const char* height,
                                             std::size_t heightSize) {
    if (page && !page->Ended())
        page->b_berechnenClick(Text(edge, edgeSize), Text(height, heightSize));
}

EMSCRIPTEN_KEEPALIVE void pyramide_close() {
    if (page)
        page->Close();
}

EMSCRIPTEN_KEEPALIVE void pyramide_grid_move(int move, int extend) {
    if (page && IsMove(move))
        page->MoveCurrentCell(static_cast<shell::GridMove>(move), extend != 0);
}

EMSCRIPTEN_KEEPALIVE void pyramide_grid_wheel(int angleDelta) {
    if (page)
        page->Wheel(angleDelta);
}

EMSCRIPTEN_KEEPALIVE int pyramide_grid_press(int column, int row, int extend) {
    return page && page->Press({column, row}, extend != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void pyramide_grid_drag(int column, int row) {
    if (page)
        page->DragTo({column, row});
}

EMSCRIPTEN_KEEPALIVE void pyramide_grid_release() {
    if (page)
        page->Release();
}

EMSCRIPTEN_KEEPALIVE void pyramide_grid_copy() {
    if (page)
        page->Copy();
}

} // extern "C"

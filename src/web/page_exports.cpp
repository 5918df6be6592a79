// SPDX-License-Identifier: MIT
// The functions the page's script calls. Texts arrive as UTF-8 bytes with their length.
#include "calculation/format_settings.h"
#include "calculation/fp_policy.h"
#include "shell/application_title.h"
#include "shell/error_message.h"
#include "web/pyramide_page.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <string>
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

// Without a page no dialog can be shown; the message goes to the browser's console.
void PrintMessage(std::exception_ptr error) noexcept {
    try {
        const std::string message = shell::ErrorMessage(error);
        std::fputs("pyramide: ", stderr);
        std::fwrite(message.data(), 1, message.size(), stderr);
        std::fputc('\n', stderr);
    } catch (...) {
        std::fputs("pyramide: Unknown error\n", stderr);
    }
}

// Runs what the script asked for. No exception may unwind into JavaScript: one that escapes
// goes to the page's report, which may wait for the dialog's answer.
template <typename Result, typename Call> Result Exported(Result fallback, Call call) noexcept {
    try {
        return call();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (page)
            page->Report(error);
        else
            PrintMessage(error);
    }
    return fallback;
}

template <typename Call> void Exported(Call call) noexcept {
    Exported(0, [&] {
        call();
        return 0;
    });
}

} // namespace

extern "C" {

// Starts the calculator anew: the number settings from the browser's separators, the
// floating-point policy, the window's set-up. `program` is the file name of the page's
// script, after which the program is titled. Returns whether the calculator runs: not when
// it could not be set up or an error in its set-up ended it.
EMSCRIPTEN_KEEPALIVE int pyramide_start(const char* program, std::size_t programSize, const char* decimal,
                                        std::size_t decimalSize, const char* thousands,
                                        std::size_t thousandsSize) {
    // The ended one must not report what goes wrong before the new one exists.
    page.reset();
    Exported([&] {
        calculation::DefaultFormatSettings =
            web::SettingsFromSeparators(Text(decimal, decimalSize), Text(thousands, thousandsSize));
        calculation::SetFloatingPointPolicy();
        page = std::make_unique<web::PyramidePage>(shell::ApplicationTitle(Text(program, programSize)));
        page->FormCreate();
    });
    return page && !page->Ended() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void pyramide_calculate(const char* edge, std::size_t edgeSize, const char* height,
                                             std::size_t heightSize) {
    Exported([&] {
        if (page && !page->Ended())
            page->b_berechnenClick(Text(edge, edgeSize), Text(height, heightSize));
    });
}

// The script could not hand its texts over: reported as the C++ side reports memory running out.
EMSCRIPTEN_KEEPALIVE void pyramide_out_of_memory() {
    Exported([] {
        if (page && !page->Ended())
            throw std::bad_alloc();
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_close() {
    Exported([] {
        if (page)
            page->Close();
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_grid_move(int move, int extend) {
    Exported([&] {
        if (page && IsMove(move))
            page->MoveCurrentCell(static_cast<shell::GridMove>(move), extend != 0);
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_grid_wheel(int angleDelta) {
    Exported([&] {
        if (page)
            page->Wheel(angleDelta);
    });
}

EMSCRIPTEN_KEEPALIVE int pyramide_grid_press(int column, int row, int extend) {
    return Exported(0, [&] { return page && page->Press({column, row}, extend != 0) ? 1 : 0; });
}

EMSCRIPTEN_KEEPALIVE void pyramide_grid_drag(int column, int row) {
    Exported([&] {
        if (page)
            page->DragTo({column, row});
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_grid_release() {
    Exported([] {
        if (page)
            page->Release();
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_grid_copy() {
    Exported([] {
        if (page)
            page->Copy();
    });
}

} // extern "C"

// SPDX-License-Identifier: MIT
// The functions the page's script calls. Texts arrive as UTF-8 bytes with their length.
#include "calculation/errors.h"
#include "calculation/format_settings.h"
#include "calculation/result_table.h"
#include "shell/application_title.h"
#include "shell/error_message.h"
#include "shell/guarded.h"
#include "shell/field_selection.h"
#include "shell/key_chord.h"
#include "shell/table_menu.h"
#include "shell/window_keys.h"
#include "shell/worked_command.h"
#include "web/browser_settings.h"
#include "web/page_interface.h"
#include "web/pyramide_page.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::unique_ptr<web::PyramidePage> page;

std::string_view Text(const char* data, std::size_t size) {
    return {data, size};
}

// The modifier bits of a key as the script sends them; the keys are numbered as shell::Key.
constexpr int kShift = 1;
constexpr int kControl = 2;
constexpr int kAlt = 4;
constexpr int kMeta = 8;

shell::KeyChord Chord(int key, int modifiers) {
    const bool known = key >= 0 && key <= static_cast<int>(shell::Key::F10);
    return {known ? static_cast<shell::Key>(key) : shell::Key::Other, (modifiers & kShift) != 0,
            (modifiers & kControl) != 0, (modifiers & kAlt) != 0, (modifiers & kMeta) != 0};
}

// A control by its place in tab order; any other number is none of them.
std::optional<shell::Control> ControlAt(int index) {
    if (index < 0 || index >= shell::kControlCount)
        return std::nullopt;
    return static_cast<shell::Control>(index);
}

shell::FieldSelection* Field(int control) {
    return page ? page->Field(control) : nullptr;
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
// goes to the page's report, which shows the dialog and hears its answer later.
template <typename Result, typename Call> Result Exported(Result fallback, Call call) noexcept {
    Result result = fallback;
    shell::Guarded([&] { result = call(); },
                   [](std::exception_ptr error) {
                       if (page)
                           page->Report(error);
                       else
                           PrintMessage(error);
                   });
    return result;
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
// script, after which the program is titled. An error in the set-up is in the dialog when
// this returns: pyramide_running tells, after its answer, whether the calculator runs.
EMSCRIPTEN_KEEPALIVE void pyramide_start(const char* program, std::size_t programSize, const char* decimal,
                                        std::size_t decimalSize, const char* thousands,
                                        std::size_t thousandsSize) {
    // The ended one must not report what goes wrong before the new one exists.
    page.reset();
    Exported([&] {
        web::StartNumbers(Text(decimal, decimalSize), Text(thousands, thousandsSize));
        page = std::make_unique<web::PyramidePage>(shell::ApplicationTitle(Text(program, programSize)));
        page->FormCreate();
    });
}

// Whether the calculator runs: not when it could not be set up or an error in its set-up
// ended it.
EMSCRIPTEN_KEEPALIVE int pyramide_running() { return page && !page->Ended() ? 1 : 0; }

// The error dialog's answer: 1 for OK, 0 for Cancel, Escape or a closed dialog.
EMSCRIPTEN_KEEPALIVE void pyramide_error_answered(int ok) {
    Exported([&] {
        if (page)
            page->ErrorAnswered(ok != 0);
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_calculate(const char* edge, std::size_t edgeSize, const char* height,
                                             std::size_t heightSize) {
    Exported([&] {
        if (page && !page->Ended())
            page->b_berechnenClick(Text(edge, edgeSize), Text(height, heightSize));
    });
}

// The last command's worked solution, as the solution cells' tooltips; left by the command
// until its answer has been drawn.
EMSCRIPTEN_KEEPALIVE void pyramide_write_worked_solution() {
    Exported([] {
        if (page && !page->Ended())
            page->WriteWorkedSolution();
    });
}

// The command on the two texts into a table of its own: nothing drawn, nothing kept, nothing
// reported. The page runs it once before the first "Berechnen", so that the browser has
// compiled the command's code by then. 1 when the command found its solutions.
EMSCRIPTEN_KEEPALIVE int pyramide_warm_up(const char* edge, std::size_t edgeSize, const char* height,
                                          std::size_t heightSize) noexcept {
    if (!page || page->Ended())
        return 0;
    try {
        calculation::ResultTable scratch;
        static_cast<void>(shell::RunWorkedCommand(Text(edge, edgeSize), Text(height, heightSize), scratch,
                                                  calculation::DefaultFormatSettings));
        return 1;
    } catch (...) {
        // Whatever it met, the user's own command meets and reports again.
        return 0;
    }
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

// Whether the key presses the close button with the focus on control `focus`.
EMSCRIPTEN_KEEPALIVE int pyramide_close_key(int key, int modifiers, int focus) {
    return Exported(0, [&] { return shell::IsCloseKey(Chord(key, modifiers), shell::KindOf(ControlAt(focus))) ? 1 : 0; });
}

// The control the key moves the focus to from control `focus`, or -1.
EMSCRIPTEN_KEEPALIVE int pyramide_focus_target(int key, int modifiers, int focus) {
    return Exported(-1, [&] {
        const std::optional<shell::Control> target = shell::FocusTarget(Chord(key, modifiers), ControlAt(focus));
        return target ? static_cast<int>(*target) : -1;
    });
}

// The input field `field` (a control's number) under focus, mouse and keys; 1 where it is to
// select its whole text. `cause` is numbered as shell::FocusCause.
EMSCRIPTEN_KEEPALIVE int pyramide_field_focus(int field, int cause) {
    return Exported(0, [&] {
        shell::FieldSelection* selection = Field(field);
        if (selection == nullptr || cause < 0 || cause > static_cast<int>(shell::FocusCause::Other))
            return 0;
        return selection->FocusGained(static_cast<shell::FocusCause>(cause)) ? 1 : 0;
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_field_press(int field, int hadFocus) {
    Exported([&] {
        if (shell::FieldSelection* selection = Field(field))
            selection->Pressed(hadFocus != 0);
    });
}

EMSCRIPTEN_KEEPALIVE int pyramide_field_release(int field) {
    return Exported(0, [&] {
        shell::FieldSelection* selection = Field(field);
        return selection != nullptr && selection->Released() ? 1 : 0;
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_field_blur(int field) {
    Exported([&] {
        if (shell::FieldSelection* selection = Field(field))
            selection->FocusLost();
    });
}

EMSCRIPTEN_KEEPALIVE int pyramide_field_key(int key) {
    return Exported(0, [&] { return shell::FieldSelection::SelectsOnKey(Chord(key, 0).key) ? 1 : 0; });
}

// Whether the table takes the key; changes nothing, so that the script can ask it at once.
EMSCRIPTEN_KEEPALIVE int pyramide_grid_takes_key(int key, int modifiers) {
    return Exported(0, [&] { return shell::ResultGridModel::IsTableKey(Chord(key, modifiers)) ? 1 : 0; });
}

// A key in the table; 1 when it was one of the table's.
EMSCRIPTEN_KEEPALIVE int pyramide_grid_key(int key, int modifiers) {
    return Exported(0, [&] { return page && page->KeyPressed(Chord(key, modifiers)) ? 1 : 0; });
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

// Whether a key in the table opens its menu (the Menu key, Shift+F10).
EMSCRIPTEN_KEEPALIVE int pyramide_table_menu_key(int key, int modifiers) {
    return Exported(0, [&] { return shell::IsTableMenuKey(Chord(key, modifiers)) ? 1 : 0; });
}

// Draws the table menu's items in their current state; never waits for the dialog.
EMSCRIPTEN_KEEPALIVE void pyramide_table_menu() {
    Exported([] {
        if (page && !page->Ended())
            page->DrawTableMenu();
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_table_menu_choose(int index) {
    Exported([&] {
        if (page && !page->Ended())
            page->ChooseTableMenuItem(index);
    });
}

// --- the dialog «Pyramide aus zwei Angaben», whose own module calls the two below ---

// Opens the dialog anew, from the page's button as from the table's menu.
EMSCRIPTEN_KEEPALIVE void pyramide_task_open() {
    Exported([] {
        if (page && !page->Ended())
            page->OpenTaskDialog();
    });
}

// An error that escaped a call of the dialog's module, by its message: reported as the
// page's own, the dialog's module having left out the silent kind.
EMSCRIPTEN_KEEPALIVE void pyramide_report_message(const char* text, std::size_t size) {
    Exported([&] {
        if (page)
            throw calculation::Exception(std::string(Text(text, size)));
    });
}

} // extern "C"

// SPDX-License-Identifier: MIT
// The error box as a task dialog.
#include "win32/task_dialog_box.h"

#include "shell/error_text.h"
#include "win32/wide_text.h"

#include <commctrl.h>

#include <stdexcept>
#include <vector>

namespace win32 {
namespace {

// Shows an error message as a modal task dialog and reduces the result to Ok or Cancel. Show
// prepares the texts, picks an owner through BoxOwner, and disables the thread's other windows for
// as long as TaskDialogIndirect runs. During that call Callback keeps window_ pointing at the box
// on screen, and Show clears it afterwards. The disabled windows are enabled again before a
// failure is thrown.
constexpr int kOkResult = 1;
// Equal to IDCANCEL, which a task dialog also reports for Esc and its close box, so those ways out
// need no case of their own.
constexpr int kCancelResult = 2;

// The application's other windows, disabled for the box's life and enabled again after.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND owner) : owner_(owner) {
        // Reaches the top-level windows of the calling thread; child windows are not enumerated.
        // The enumeration is finished when the constructor returns, so DisableOne uses `this` only
        // while the object is alive.
        EnumThreadWindows(GetCurrentThreadId(), &DisableOne, reinterpret_cast<LPARAM>(this));
    }
    ~OtherWindowsDisabled() {
        // Holds just the windows this object disabled, so one that was disabled before stays so. A
        // window may have been destroyed while the box was up, hence the IsWindow check.
        for (HWND window : disabled_)
            if (IsWindow(window))
                EnableWindow(window, TRUE);
    }
    // A copy would enable the windows again when it ends, while the box might still be up.
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK DisableOne(HWND window, LPARAM data) noexcept {
        auto* self = reinterpret_cast<OtherWindowsDisabled*>(data);
        // The task dialog disables and enables its owner itself.
        if (window == self->owner_ || !IsWindowEnabled(window))
            return TRUE;
        try {
            self->disabled_.push_back(window);
        } catch (...) {
            // No exception may cross the system's frames; a window left enabled is the lesser harm.
            return FALSE;
        }
        // Done after the window is on the list: if push_back throws, no window is left disabled
        // with nothing to enable it again.
        EnableWindow(window, FALSE);
        return TRUE;
    }

    HWND owner_;
    std::vector<HWND> disabled_;
};

} // namespace

HWND BoxOwner(HWND fallback) {
    // GetActiveWindow knows only the calling thread's windows and gives null when none of them is
    // active, for example while another program is in front.
    if (HWND active = GetActiveWindow())
        return active;
    return fallback;
}

TaskDialogBox::TaskDialogBox(std::function<HWND()> fallbackOwner) : fallbackOwner_(std::move(fallbackOwner)) {}

shell::Answer TaskDialogBox::Show(const std::string& caption, const std::string& message) {
    // The configuration holds bare pointers into title and content, so both strings must live
    // until TaskDialogIndirect returns.
    const std::wstring title = Widen(caption);
    const std::wstring content =
        Widen(shell::ErrorBoxText(shell::BreakableForDisplay(shell::BoundedForDisplay(message))));
    // Our own buttons: the system's Cancel would be translated.
    const TASKDIALOG_BUTTON buttons[] = {{kOkResult, L"&OK"}, {kCancelResult, L"Cancel"}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = BoxOwner(fallbackOwner_());
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_ERROR_ICON;
    config.pszContent = content.c_str();
    config.cButtons = static_cast<UINT>(std::size(buttons));
    config.pButtons = buttons;
    config.nDefaultButton = kOkResult;
    config.pfCallback = &TaskDialogBox::Callback;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(this);
    int answer = 0;
    HRESULT shown;
    {
        // Gets the same owner as the dialog, so that window is left to the dialog. The block ends
        // before the result is checked, which enables the windows on failure too.
        const OtherWindowsDisabled disabled(config.hwndParent);
        shown = TaskDialogIndirect(&config, &answer, nullptr, nullptr);
    }
    // Window() must not return a stale handle after the call, whether or not TDN_DESTROYED came.
    window_ = nullptr;
    if (FAILED(shown))
        throw std::runtime_error("the error box cannot be shown");
    // Anything but the OK button counts as Cancel.
    return answer == kOkResult ? shell::Answer::Ok : shell::Answer::Cancel;
}

HRESULT CALLBACK TaskDialogBox::Callback(HWND window, UINT notification, WPARAM, LPARAM, LONG_PTR data) noexcept {
    auto* box = reinterpret_cast<TaskDialogBox*>(data);
    if (notification == TDN_CREATED)
        box->window_ = window;
    else if (notification == TDN_DESTROYED)
        box->window_ = nullptr;
    return S_OK;
}

} // namespace win32

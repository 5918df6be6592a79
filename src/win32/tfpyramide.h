// SPDX-License-Identifier: MIT
// The main window: the drawing with the two input fields, the command and the result table.
#pragma once

#include "win32/dialog_keys.h"
#include "win32/gdi_handle.h"
#include "win32/high_contrast.h"
#include "win32/result_grid.h"

#include <windows.h>

#include <memory>

namespace win32 {

// The program's only window, created hidden with its controls at the layout's pixels;
// creating it runs FormCreate before it is first shown. A close request asks `mayClose`
// first; closing destroys the window, which ends the program through `onDestroyed`.
class Tfpyramide {
public:
    static void RegisterWindowClass(HINSTANCE instance);

    // `owner` is the hidden application window that owns the task-bar button.
    Tfpyramide(HINSTANCE instance, HWND owner, bool (*mayClose)(), void (*onDestroyed)());
    ~Tfpyramide();
    Tfpyramide(const Tfpyramide&) = delete;
    Tfpyramide& operator=(const Tfpyramide&) = delete;

    HWND Handle() const { return window_; }
    const DialogKeys& Keys() const { return *keys_; }

    // Sizes the result table and writes its headings and labels.
    void FormCreate();
    // Reads the edge and height fields and writes the solutions into the table.
    void b_berechnenClick();

    // Window procedure side.
    void AttachWindow(HWND window) { window_ = window; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void CreateControls(HINSTANCE instance);
    HWND CreateControl(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle,
                       int id, RECT place);
    void SizeHeadlineToText();
    void DescribeControls();
    void ForgetDescriptions();
    void Paint();
    LRESULT Command(WORD id, WORD code);
    LRESULT Notify(const NMHDR& header);
    LRESULT Activate(WPARAM state);
    LRESULT FieldColours(HDC dc, HWND control);
    LRESULT HeadlineColours(HDC dc, HWND control);
    // Takes the colours as the system's settings now stand and repaints everything.
    void FollowSystemColours();

    HWND window_ = nullptr;
    bool (*mayClose_)();
    void (*onDestroyed_)();
    FontHandle messageFont_;
    FontHandle headlineFont_;
    WindowColours colours_;
    BrushHandle fieldBrush_;
    BitmapHandle drawing_;
    IconHandle doorGlyph_;
    HWND focusBeforeDeactivation_ = nullptr;
    bool built_ = false;

    HWND Label1 = nullptr;
    HWND e_hoehe = nullptr;
    HWND e_kante = nullptr;
    HWND b_berechnen = nullptr;
    HWND BitBtn1 = nullptr;
    std::unique_ptr<ResultGrid> t_ausgabe;
    std::unique_ptr<DialogKeys> keys_;
};

// The one main window while it exists.
extern Tfpyramide* fpyramide;

} // namespace win32

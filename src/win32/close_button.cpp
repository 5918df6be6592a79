// SPDX-License-Identifier: MIT
// The close button's face.
#include "win32/close_button.h"

#include "win32/gdi_handle.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <string>

namespace win32 {
namespace {

constexpr int kGlyphSize = 16;
constexpr int kGlyphSpacing = 4;

std::wstring Caption(HWND button) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(button)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(button, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The access key is underlined unless the keyboard cues are hidden.
UINT PrefixFlag(HWND button) {
    const auto state = static_cast<UINT>(SendMessageW(button, WM_QUERYUISTATE, 0, 0));
    return (state & UISF_HIDEACCEL) != 0 ? DT_HIDEPREFIX : 0;
}

// The caption's colour on the face drawn behind it: a visual style's own where one draws the
// face (its face need not be the system's 3-D face colour, as under Wine in High Contrast),
// else the system's.
COLORREF CaptionColour(HWND button, bool enabled) {
    if (IsAppThemed()) {
        if (HTHEME theme = OpenThemeData(button, L"BUTTON")) {
            COLORREF colour = 0;
            const HRESULT found =
                GetThemeColor(theme, BP_PUSHBUTTON, enabled ? PBS_NORMAL : PBS_DISABLED, TMT_TEXTCOLOR, &colour);
            CloseThemeData(theme);
            if (SUCCEEDED(found))
                return colour;
        }
    }
    return GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
}

void DrawFace(const NMCUSTOMDRAW& draw, HICON glyph) {
    const HWND button = draw.hdr.hwndFrom;
    const std::wstring caption = Caption(button);
    const UINT prefix = PrefixFlag(button);
    const Selected font(draw.hdc, reinterpret_cast<HGDIOBJ>(SendMessageW(button, WM_GETFONT, 0, 0)));
    RECT textBox{};
    DrawTextW(draw.hdc, caption.c_str(), -1, &textBox, DT_SINGLELINE | DT_CALCRECT | prefix);
    const int width = kGlyphSize + kGlyphSpacing + (textBox.right - textBox.left);
    const RECT& face = draw.rc;
    // A pressed classic button moves its face down and right by one pixel.
    const bool pressed = (draw.uItemState & CDIS_SELECTED) != 0 && !IsAppThemed();
    const int shift = pressed ? 1 : 0;
    const int left = face.left + (face.right - face.left - width) / 2 + shift;
    const int middle = face.top + (face.bottom - face.top) / 2 + shift;
    DrawIconEx(draw.hdc, left, middle - kGlyphSize / 2, glyph, kGlyphSize, kGlyphSize, 0, nullptr, DI_NORMAL);
    RECT text{left + kGlyphSize + kGlyphSpacing, face.top + shift, face.right, face.bottom + shift};
    const bool enabled = IsWindowEnabled(button) != FALSE;
    SetBkMode(draw.hdc, TRANSPARENT);
    SetTextColor(draw.hdc, CaptionColour(button, enabled));
    DrawTextW(draw.hdc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | prefix);
}

void DrawFocus(const NMCUSTOMDRAW& draw) {
    const auto state = static_cast<UINT>(SendMessageW(draw.hdr.hwndFrom, WM_QUERYUISTATE, 0, 0));
    if ((draw.uItemState & CDIS_FOCUS) == 0 || (state & UISF_HIDEFOCUS) != 0)
        return;
    RECT focus = draw.rc;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(draw.hdc, &focus);
}

} // namespace

LRESULT DrawCloseButton(const NMCUSTOMDRAW& draw, HICON glyph) {
    if (draw.dwDrawStage != CDDS_PREPAINT)
        return CDRF_DODEFAULT;
    DrawFace(draw, glyph);
    DrawFocus(draw);
    return CDRF_SKIPDEFAULT;
}

} // namespace win32

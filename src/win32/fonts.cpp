// SPDX-License-Identifier: MIT
// The main window's fonts.
#include "win32/fonts.h"

#include <stdexcept>

namespace win32 {

// Creates both fonts as owning handles, and a font GDI cannot create becomes an exception instead
// of an empty handle.
FontHandle CreateMessageFont() {
    NONCLIENTMETRICSW metrics{};
    // The size must be set before the call, since the system tells the structure's version by it.
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return FontHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    FontHandle font(CreateFontIndirectW(&metrics.lfMessageFont));
    if (!font)
        throw std::runtime_error("the message font cannot be created");
    return font;
}

FontHandle CreateHeadlineFont() {
    // The minus asks for a character height of 21; a positive number would be the cell height,
    // leading included.
    FontHandle font(CreateFontW(-21, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, VARIABLE_PITCH | FF_DONTCARE, L"Arial"));
    if (!font)
        throw std::runtime_error("the headline font cannot be created");
    return font;
}

} // namespace win32

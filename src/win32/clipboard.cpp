// SPDX-License-Identifier: MIT
// Text onto the clipboard.
#include "win32/clipboard.h"

#include <cstring>

namespace win32 {
namespace {

HGLOBAL CopyToGlobal(std::wstring_view text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr)
        return nullptr;
    auto* target = static_cast<wchar_t*>(GlobalLock(memory));
    if (target == nullptr) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(target, text.data(), text.size() * sizeof(wchar_t));
    target[text.size()] = L'\0';
    GlobalUnlock(memory);
    return memory;
}

// Another process (clipboard history, a remote desktop) may hold the clipboard for a moment.
bool OpenClipboardSoon(HWND owner) {
    constexpr int kAttempts = 10;
    constexpr DWORD kPauseMilliseconds = 30;
    for (int attempt = 1;; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        if (attempt == kAttempts)
            return false;
        Sleep(kPauseMilliseconds);
    }
}

} // namespace

bool PutTextOnClipboard(HWND owner, std::wstring_view text) {
    HGLOBAL memory = CopyToGlobal(text);
    if (memory == nullptr)
        return false;
    if (!OpenClipboardSoon(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // On success the clipboard owns the memory.
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!placed)
        GlobalFree(memory);
    return placed;
}

} // namespace win32

// SPDX-License-Identifier: MIT
// Ownership of GDI objects and icons.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace win32 {

// Pairs each kind of handle with the system call that frees it, and lets a scope borrow a device
// context's selection and give it back.
struct GdiObjectDeleter {
    void operator()(void* object) const noexcept { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
struct IconDeleter {
    void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};

// unique_ptr adds the pointer itself, so the handle's own pointer is taken off first.
template <class Handle>
using GdiHandle = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
using FontHandle = GdiHandle<HFONT>;
using BrushHandle = GdiHandle<HBRUSH>;
using BitmapHandle = GdiHandle<HBITMAP>;
using PenHandle = GdiHandle<HPEN>;
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// Selects `object` into `dc` for the scope's life.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    // GDI cannot properly delete an object that is still selected, so this scope must end before
    // the object's owner does.
    ~Selected() { SelectObject(dc_, previous_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace win32

// SPDX-License-Identifier: MIT
// Looks at another program's windows from inside Wine, for the black-box tests: what X cannot
// tell (the controls' texts, the focused control, the clipboard's own CR LF, accessibility).
// Usage: window_probe texts TITLE | box TITLE | focus TITLE | boxfocus TITLE | enabled TITLE |
//        accvalue TITLE ID (name, value and role) | clipboard
// Prints UTF-8, one item per line, with CR, LF and TAB written as \r, \n and \t.
#include <windows.h>

#include <initguid.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Escaped(const std::wstring& text) {
    std::wstring escaped;
    for (wchar_t c : text) {
        if (c == L'\r')
            escaped += L"\\r";
        else if (c == L'\n')
            escaped += L"\\n";
        else if (c == L'\t')
            escaped += L"\\t";
        else
            escaped += c;
    }
    if (escaped.empty())
        return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, escaped.data(), static_cast<int>(escaped.size()), nullptr, 0,
                                          nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, escaped.data(), static_cast<int>(escaped.size()), utf8.data(), bytes, nullptr,
                        nullptr);
    return utf8;
}

std::wstring Widen(const char* text) {
    const int units = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), units);
    wide.resize(wide.size() - 1);
    return wide;
}

std::wstring Text(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::string ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return Escaped(name);
}

void PrintControl(HWND control) {
    std::printf("%s|%d|%s", ClassOf(control).c_str(), GetDlgCtrlID(control), Escaped(Text(control)).c_str());
    if (ClassOf(control) == "Edit") {
        DWORD start = 0, end = 0;
        SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        std::printf("|selection %lu-%lu", start, end);
    }
    std::printf("\n");
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
    if (IsWindowVisible(child))
        PrintControl(child);
    return TRUE;
}

// `className` null: any class.
HWND FindTopLevel(const wchar_t* className, const char* title) {
    // Wait a moment for windows that are just being created.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (HWND window = FindWindowW(className, Widen(title).c_str()); window != nullptr && IsWindowVisible(window))
            return window;
        Sleep(100);
    }
    std::fprintf(stderr, "window_probe: no window titled %s\n", title);
    std::exit(2);
}

int Clipboard() {
    if (!OpenClipboard(nullptr))
        return 2;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (data != nullptr) {
        const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
        std::printf("%s\n", Escaped(text != nullptr ? text : L"").c_str());
        GlobalUnlock(data);
    }
    CloseClipboard();
    return data != nullptr ? 0 : 3;
}

int Focus(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || info.hwndFocus == nullptr) {
        std::printf("none\n");
        return 0;
    }
    PrintControl(info.hwndFocus);
    return 0;
}

int AccessibleValue(HWND window, int id) {
    CoInitialize(nullptr);
    IAccessible* accessible = nullptr;
    HWND control = GetDlgItem(window, id);
    const HRESULT found = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                     reinterpret_cast<void**>(&accessible));
    if (FAILED(found)) {
        std::fprintf(stderr, "window_probe: no accessible object (%08lx)\n", static_cast<unsigned long>(found));
        return 3;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr, value = nullptr;
    accessible->get_accName(self, &name);
    accessible->get_accValue(self, &value);
    VARIANT role{};
    accessible->get_accRole(self, &role);
    std::printf("name|%s\nvalue|%s\nrole|%ld\n", Escaped(name != nullptr ? name : L"").c_str(),
                Escaped(value != nullptr ? value : L"").c_str(), role.vt == VT_I4 ? role.lVal : -1L);
    accessible->Release();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "clipboard")
        return Clipboard();
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_probe texts|focus|enabled|accvalue TITLE [ID]\n");
        return 2;
    }
    // The error box is a dialog titled like the application window; the class tells them apart.
    const bool box = command == "box" || command == "boxfocus";
    HWND window = FindTopLevel(box ? L"#32770" : nullptr, argv[2]);
    if (command == "texts" || command == "box") {
        EnumChildWindows(window, PrintChild, 0);
        return 0;
    }
    if (command == "focus" || command == "boxfocus")
        return Focus(window);
    if (command == "enabled") {
        std::printf("%s\n", IsWindowEnabled(window) ? "enabled" : "disabled");
        return 0;
    }
    if (command == "accvalue" && argc > 3)
        return AccessibleValue(window, std::atoi(argv[3]));
    return 2;
}

// SPDX-License-Identifier: MIT
// Looks at another program's windows from inside Wine, for the black-box tests: what X cannot
// tell (the controls' texts, the focused control, the clipboard's own CR LF, accessibility).
// Usage: window_probe texts TITLE | box TITLE | focus TITLE | boxfocus TITLE | enabled TITLE |
//        accvalue TITLE ID (name, value and role) | close TITLE | clipboard | setclipboard TEXT |
//        setclipboard TEXT COUNT TAIL (COUNT times TEXT, then TAIL: more than a command line holds) |
//        tooltip | menu | holdclipboard MILLISECONDS | state CLASS | start SHOWCOMMAND PROGRAM |
//        rect TITLE ID (a control's rectangle in the window's client area) | disabled TITLE
//        (the ids of its shown controls that are disabled) | menurect (the popup menu's, on the
//        screen) |
//        listview TITLE ID (the column headers, then each row's cells, between "|"; a selected
//        row starts with "*")
// holdclipboard opens the clipboard, prints "held" and, once a line arrives on its input,
// waits MILLISECONDS before closing it. start runs PROGRAM as a launcher that asks for
// SHOWCOMMAND (a number, SW_*) would, and prints nothing. state prints a window's place, size
// and show state, or "none".
// Prints UTF-8, one item per line, with CR, LF and TAB written as \r, \n and \t.
#include <windows.h>

#include <commctrl.h>

#include <initguid.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The clipboard needs an owner window for SetClipboardData; the data outlives it.
int SetClipboard(const char* text) {
    HWND owner = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (owner == nullptr)
        return 2;
    if (!OpenClipboard(owner)) {
        DestroyWindow(owner);
        return 2;
    }
    const std::wstring wide = Widen(text);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    bool placed = false;
    if (void* target = memory != nullptr ? GlobalLock(memory) : nullptr; target != nullptr) {
        std::memcpy(target, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(memory);
        EmptyClipboard();
        placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    }
    if (!placed && memory != nullptr)
        GlobalFree(memory);
    CloseClipboard();
    DestroyWindow(owner);
    return placed ? 0 : 3;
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

// A list view keeps its texts in its own process: the structures go into memory there.
int ListView(HWND window, int id) {
    HWND list = GetDlgItem(window, id);
    DWORD processId = 0;
    GetWindowThreadProcessId(list, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (list == nullptr || process == nullptr)
        return 3;
    constexpr SIZE_T kTextOffset = 1024;
    constexpr int kTextUnits = 1024;
    auto* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, kTextOffset + kTextUnits * sizeof(wchar_t),
                                                      MEM_COMMIT, PAGE_READWRITE));
    if (remote == nullptr)
        return 3;
    auto* remoteText = reinterpret_cast<wchar_t*>(remote + kTextOffset);
    const auto readText = [&] {
        std::wstring text(kTextUnits, L'\0');
        ReadProcessMemory(process, remoteText, text.data(), kTextUnits * sizeof(wchar_t), nullptr);
        if (const auto end = text.find(L'\0'); end != std::wstring::npos)
            text.resize(end);
        return Escaped(text);
    };
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const auto columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int column = 0; column < columns; ++column) {
        HDITEMW item{};
        item.mask = HDI_TEXT;
        item.pszText = remoteText;
        item.cchTextMax = kTextUnits;
        WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
        SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(remote));
        std::printf("%s%s", column > 0 ? "|" : "", readText().c_str());
    }
    std::printf("\n");
    const auto rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        if (SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) & LVIS_SELECTED)
            std::printf("*");
        for (int column = 0; column < columns; ++column) {
            LVITEMW item{};
            item.iSubItem = column;
            item.pszText = remoteText;
            item.cchTextMax = kTextUnits;
            WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
            SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote));
            std::printf("%s%s", column > 0 ? "|" : "", readText().c_str());
        }
        std::printf("\n");
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return 0;
}

int HoldClipboard(DWORD milliseconds) {
    if (!OpenClipboard(nullptr))
        return 2;
    std::printf("held\n");
    std::fflush(stdout);
    char line[16];
    std::fgets(line, sizeof line, stdin);
    Sleep(milliseconds);
    CloseClipboard();
    return 0;
}

// Position, size and show state of the first top-level window of class `className`.
int State(const char* className) {
    HWND window = FindWindowW(Widen(className).c_str(), nullptr);
    if (window == nullptr) {
        std::printf("none\n");
        return 0;
    }
    RECT rect{};
    GetWindowRect(window, &rect);
    const char* state = IsZoomed(window) ? "maximised" : IsIconic(window) ? "minimised" : "normal";
    std::printf("%ld %ld %ld %ld %s\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                state);
    return 0;
}

int Start(int showCommand, const char* program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + Widen(program) + L"\"";
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return 2;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

// The texts of every shown window of `className` (tooltips, popup menus), one per line.
BOOL CALLBACK PrintShown(HWND window, LPARAM className) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (IsWindowVisible(window) && std::wstring(name) == reinterpret_cast<const wchar_t*>(className))
        std::printf("%s\n", Escaped(Text(window)).c_str());
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "clipboard")
        return Clipboard();
    if (command == "setclipboard" && argc > 4) {
        std::string text;
        for (int i = std::atoi(argv[3]); i > 0; --i)
            text += argv[2];
        return SetClipboard((text + argv[4]).c_str());
    }
    if (command == "setclipboard" && argc > 2)
        return SetClipboard(argv[2]);
    if (command == "holdclipboard" && argc > 2)
        return HoldClipboard(static_cast<DWORD>(std::atoi(argv[2])));
    if (command == "state" && argc > 2)
        return State(argv[2]);
    if (command == "start" && argc > 3)
        return Start(std::atoi(argv[2]), argv[3]);
    // System colours to change, asked of the High Contrast test build, which changes them in
    // its own process: syscolors TITLE INDEX=R,G,B ...
    if (command == "syscolors" && argc > 2) {
        HWND window = FindTopLevel(nullptr, argv[2]);
        const UINT setColour = RegisterWindowMessageW(L"pyramide-test-syscolor");
        for (int i = 3; i < argc; ++i) {
            int index = 0, red = 0, green = 0, blue = 0;
            if (window == nullptr || std::sscanf(argv[i], "%d=%d,%d,%d", &index, &red, &green, &blue) != 4)
                return 2;
            PostMessageW(window, setColour, static_cast<WPARAM>(index), static_cast<LPARAM>(RGB(red, green, blue)));
        }
        return 0;
    }
    if (command == "tooltip")
        return EnumWindows(PrintShown, reinterpret_cast<LPARAM>(TOOLTIPS_CLASSW)) ? 0 : 1;
    if (command == "menurect") {
        HWND menu = FindWindowW(L"#32768", nullptr);
        RECT rect{};
        if (menu == nullptr || !IsWindowVisible(menu) || !GetWindowRect(menu, &rect))
            return 3;
        std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
        return 0;
    }
    // A popup menu is up: its window (Wine lets no other process read its items).
    if (command == "menu")
        return EnumWindows(PrintShown, reinterpret_cast<LPARAM>(L"#32768")) ? 0 : 1;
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
    if (command == "rect" && argc > 3) {
        RECT rect{};
        HWND control = GetDlgItem(window, std::atoi(argv[3]));
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
        return control != nullptr ? 0 : 3;
    }
    if (command == "disabled") {
        EnumChildWindows(
            window,
            [](HWND child, LPARAM) -> BOOL {
                if (IsWindowVisible(child) && !IsWindowEnabled(child))
                    std::printf("%d\n", GetDlgCtrlID(child));
                return TRUE;
            },
            0);
        return 0;
    }
    if (command == "listview" && argc > 3)
        return ListView(window, std::atoi(argv[3]));
    if (command == "accvalue" && argc > 3)
        return AccessibleValue(window, std::atoi(argv[3]));
    if (command == "close") {
        // As the task bar's "Close window" and Task Manager ask.
        PostMessageW(window, WM_CLOSE, 0, 0);
        return 0;
    }
    return 2;
}

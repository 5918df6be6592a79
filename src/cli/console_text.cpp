// SPDX-License-Identifier: MIT
// UTF-8 in and out: plain bytes on POSIX; UTF-16 through the console's own calls on Windows.
#include "cli/console_text.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#include <fcntl.h>
#include <io.h>
#endif

namespace cli {
namespace {

#ifdef _WIN32
// Carries UTF-8 text between the program and the system. Arguments come in as a vector without the
// program's name, and both writers end in one helper, Write. On Windows that helper converts to
// UTF-16 for a console and passes the bytes through otherwise; elsewhere it writes the bytes and
// flushes.
std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // With length -1 the size counts the terminating null: "hₐ=5" gives 7 for 6 bytes of text. So
    // 1 means empty and 0 a failed conversion.
    if (size <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring Wide(const std::string& text) {
    if (text.empty())
        return {};
    // The explicit length leaves the terminator out, so this size needs no correction.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

void Write(DWORD which, FILE* stream, const std::string& text) {
    if (text.empty())
        return;
    HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console handle, so redirected output falls through to the
    // byte path.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        const std::wstring wide = Wide(text);
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    // A pipe or a file gets the UTF-8 bytes, LF kept.
    _setmode(_fileno(stream), _O_BINARY);
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}
#else
void Write(FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}
#endif

} // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    std::vector<std::string> arguments;
#ifdef _WIN32
    static_cast<void>(argc);
    static_cast<void>(argv);
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide) {
        for (int i = 1; i < count; ++i)
            arguments.push_back(Utf8(wide[i]));
        // The array and its strings are one allocation, freed once the loop has copied every
        // argument.
        LocalFree(wide);
    }
#else
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
#endif
    return arguments;
}

void WriteOutput(const std::string& text) {
#ifdef _WIN32
    Write(STD_OUTPUT_HANDLE, stdout, text);
#else
    Write(stdout, text);
#endif
}

void WriteErrors(const std::string& text) {
#ifdef _WIN32
    Write(STD_ERROR_HANDLE, stderr, text);
#else
    Write(stderr, text);
#endif
}

} // namespace cli

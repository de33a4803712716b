// The tests' stand-in for the browser: the shell starts it as
//   link_recorder.exe OUTPUT ARGUMENT...
// and it writes each argument on a line of its own, in UTF-8, to OUTPUT,
// which appears whole (written aside, then renamed).

#include <string>
#include <windows.h>

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);
    return utf8;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        return 2;
    }
    std::string lines;
    for (int i = 2; i < argc; ++i) {
        lines += Utf8(argv[i]) + "\n";
    }
    const std::wstring output = argv[1];
    const std::wstring aside = output + L".part";
    HANDLE file = CreateFileW(aside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD written = 0;
    WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
    CloseHandle(file);
    return MoveFileExW(aside.c_str(), output.c_str(), MOVEFILE_REPLACE_EXISTING) != 0 ? 0 : 1;
}

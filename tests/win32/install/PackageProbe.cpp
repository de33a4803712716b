// What the Windows package tests ask of Windows itself (they run it under
// Wine), a console program:
//   package_probe run TARGET TITLE
//       starts TARGET (a program, or a shortcut, started as the shell starts
//       its program: its arguments, in its working folder), waits for the
//       process's visible top-level window titled TITLE, asks it to close
//       (WM_CLOSE) and expects the process to end with exit code 0
//   package_probe shortcut LINK PROGRAM ICO
//       the shortcut LINK starts PROGRAM in PROGRAM's folder and shows
//       PROGRAM's first icon, whose images are those of the icon file ICO
//   package_probe exec PROGRAM TAIL
//       runs PROGRAM with TAIL as the rest of its command line, verbatim
//       (an NSIS uninstaller's "_?=FOLDER" must come unquoted, spaces and
//       all), and exits with its exit code
// Exit code 0 when all holds, 1 (and why, on stderr) when not, 2 on misuse.

// <windows.h> first: the shell's headers need its types.
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>
#include <windows.h>
// after windows.h, which they need
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

// How long a wait for the program may take: minutes, as a start under a busy
// Wine has taken over 20 s; each wait ends as soon as its event comes.
constexpr DWORD kWaitLimitMs = 240000;

// Converts in two passes: the first call, with no buffer, returns the UTF-8 byte count, and the
// second fills a string of that size. Passing explicit lengths means no terminating NUL is counted
// or written. The early return keeps a zero length out of the size query, which would fail on it.
std::string utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

// Progress goes to stdout with its own newline and is flushed at once, so each line is out before
// the next step starts.
void say(const std::wstring& text) {
    std::fputs((utf8(text) + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Returns 1 so that callers can write "return fail(...)" and hand that exit code straight to
// wmain.
int fail(const std::wstring& why) {
    std::fputs(("FAIL: " + utf8(why) + "\n").c_str(), stderr);
    std::fflush(stderr);
    return 1;
}

// Must be built right after the failing call, before another call changes the thread's last error.
std::wstring lastError() {
    return L" (error " + std::to_wstring(GetLastError()) + L")";
}

// For example, E_FAIL prints as "0x80004005". Those 10 characters and the NUL fit in the
// 16-character buffer.
std::wstring hex(HRESULT result) {
    wchar_t text[16] = {};
    std::swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(result));
    return text;
}

// The comparison is ordinal and ignores case, and the -1 lengths read up to each NUL. Nothing is
// normalised, so "C:/a" and "C:\a" differ.
bool samePath(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// Cuts at the last backslash or slash. For example, "C:\P\app.exe" gives "C:\P" and "C:\app.exe"
// gives "C:". With no separator the result is empty, and runAndClose then passes no working
// folder.
std::wstring folderOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring{} : path.substr(0, slash);
}

// The check needs more than four characters, so a bare ".lnk" does not count. "A.LNK" matches
// because samePath ignores case.
bool endsWithLnk(const std::wstring& path) {
    return path.size() > 4 && samePath(path.substr(path.size() - 4), L".lnk");
}

// What a shortcut holds, read through the shell's own IShellLinkW.
struct Shortcut {
    std::wstring path, arguments, folder, iconPath;
    int iconIndex = 0;
};

// Creates a ShellLink object and loads the file through its IPersistFile. On failure it sets error
// and returns false. The link is released on every path once it has been created.
bool readShortcut(const std::wstring& file, Shortcut& out, std::wstring& error) {
    IShellLinkW* link = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link));
    if (FAILED(hr)) {
        error = L"CoCreateInstance(CLSID_ShellLink) failed: " + hex(hr);
        return false;
    }
    IPersistFile* persist = nullptr;
    hr = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist));
    if (SUCCEEDED(hr)) {
        hr = persist->Load(file.c_str(), STGM_READ);
        persist->Release();
    }
    if (FAILED(hr)) {
        link->Release();
        error = L"cannot read the shortcut " + file + L": " + hex(hr);
        return false;
    }
    // Each value is read into a buffer of MAX_PATH * 2 characters, and a longer value comes back
    // cut short.
    wchar_t text[MAX_PATH * 2] = {};
    // SLGP_RAWPATH returns the path as stored, without expanding environment strings in it.
    link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH);
    out.path = text;
    // The buffer is cleared before each getter, so a getter that writes nothing yields an empty
    // value instead of the previous one.
    text[0] = 0;
    link->GetArguments(text, MAX_PATH * 2);
    out.arguments = text;
    text[0] = 0;
    link->GetWorkingDirectory(text, MAX_PATH * 2);
    out.folder = text;
    text[0] = 0;
    link->GetIconLocation(text, MAX_PATH * 2, &out.iconIndex);
    out.iconPath = text;
    link->Release();
    return true;
}

// Reads the whole file or reports false. A missing file, one of 16 MiB or more (1 << 24 =
// 16,777,216 bytes), or a short read all fail. An empty file succeeds with no bytes. The handle is
// closed on every path after it opens.
bool readFile(const std::wstring& name, std::vector<unsigned char>& bytes) {
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    LARGE_INTEGER size{};
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart < (1 << 24);
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD read = 0;
        ok = bytes.empty() ||
             (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
              read == bytes.size());
    }
    CloseHandle(file);
    return ok;
}

// An .ico file's directory entry, and an icon group resource's (which names
// its image, an RT_ICON resource, by number instead of giving its place).
#pragma pack(push, 2)
struct IconDirEntry {
    // With 2-byte packing this entry is 16 bytes, the size of an .ico file's directory entry.
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes, offset;
};
// This entry is 14 bytes. Default packing would pad it to 16 and shift every later entry read from
// the resource.
struct GroupIconDirEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)
// The type word sits at offset 2 (1 means icon) and the image count at offset 4.
constexpr std::size_t iconDirSize = 6; // reserved, type, count: three WORDs

// memcpy reads the little-endian word from any byte position without an unaligned access.
WORD wordAt(const unsigned char* p) {
    WORD w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Keeps the first name only: returning FALSE stops the enumeration after one call. An integer id
// becomes "#N", a form FindResourceW accepts. If the program has no icon group, this never runs
// and the name stays empty.
BOOL CALLBACK firstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) {
    auto* out = reinterpret_cast<std::wstring*>(param);
    *out = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                                : std::wstring(name);
    return FALSE;
}

// The program's first icon group (the one a shortcut's index 0 shows) holds
// exactly the images of the icon file, in its order.
bool sameIcon(const std::wstring& program, const std::wstring& icoFile, std::wstring& error) {
    std::vector<unsigned char> ico;
    if (!readFile(icoFile, ico) || ico.size() < iconDirSize || wordAt(&ico[2]) != 1) {
        error = L"cannot read the icon file " + icoFile;
        return false;
    }
    const WORD count = wordAt(&ico[4]);
    // For example, three images need 6 + 3 * 16 = 54 bytes before any entry is read.
    if (ico.size() < iconDirSize + count * sizeof(IconDirEntry)) {
        error = L"the icon file " + icoFile + L" is cut short";
        return false;
    }
    // The program is loaded as data only, so none of its code runs while its resources are read.
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) {
        error = L"cannot load " + program + L" for its resources" + lastError();
        return false;
    }
    bool ok = false;
    std::wstring group;
    EnumResourceNamesW(module, RT_GROUP_ICON, firstName, reinterpret_cast<LONG_PTR>(&group));
    // Each step runs only if the one before succeeded, so any missing link leaves dir null and
    // gives the "has no icon" error.
    HRSRC found = group.empty() ? nullptr : FindResourceW(module, group.c_str(), RT_GROUP_ICON);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* dir = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    const DWORD dirSize = found ? SizeofResource(module, found) : 0;
    if (!dir || dirSize < iconDirSize) {
        error = program + L" has no icon";
    } else if (wordAt(dir + 4) != count ||
               dirSize < iconDirSize + count * sizeof(GroupIconDirEntry)) {
        error = program + L"'s icon " + group + L" has " + std::to_wstring(wordAt(dir + 4)) +
                L" images, " + icoFile + L" " + std::to_wstring(count);
    } else {
        ok = true;
        // The loop stops at the first image that differs, and the error names it counting from 1.
        for (WORD i = 0; ok && i < count; ++i) {
            IconDirEntry want;
            GroupIconDirEntry have;
            std::memcpy(&want, &ico[iconDirSize + i * sizeof want], sizeof want);
            std::memcpy(&have, dir + iconDirSize + i * sizeof have, sizeof have);
            HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(have.id), RT_ICON);
            HGLOBAL imageData = image ? LoadResource(module, image) : nullptr;
            const void* bytes = imageData ? LockResource(imageData) : nullptr;
            // Width, height and byte size must agree, and the RT_ICON resource must be exactly
            // that long. The file's image must lie within the file, checked in std::size_t so
            // offset plus size cannot wrap, before memcmp compares the bytes. Colours, planes and
            // bit count are not compared.
            ok = have.width == want.width && have.height == want.height &&
                 have.bytes == want.bytes && bytes && SizeofResource(module, image) == want.bytes &&
                 want.offset + std::size_t{want.bytes} <= ico.size() &&
                 std::memcmp(bytes, &ico[want.offset], want.bytes) == 0;
            if (!ok) {
                error = L"image " + std::to_wstring(i + 1) + L" of " + program + L"'s icon " +
                        group + L" is not that of " + icoFile;
            }
        }
    }
    // The module is freed on every path after a successful load.
    FreeLibrary(module);
    return ok;
}

// Checks the shortcut in a fixed order: target, arguments, folder, icon location, the shell
// finding that icon, then byte equality with ICO. The first failure returns 1 with its reason.
int checkShortcut(const std::wstring& file, const std::wstring& program, const std::wstring& ico) {
    Shortcut link;
    std::wstring error;
    if (!readShortcut(file, link, error)) {
        return fail(error);
    }
    if (!samePath(link.path, program)) {
        return fail(L"the shortcut starts \"" + link.path + L"\", not " + program);
    }
    if (!link.arguments.empty()) {
        return fail(L"the shortcut passes arguments: " + link.arguments);
    }
    if (!samePath(link.folder, folderOf(program))) {
        return fail(L"the shortcut starts in \"" + link.folder + L"\", not " + folderOf(program));
    }
    // No icon location: the shell shows the program's first icon.
    const std::wstring iconFile = link.iconPath.empty() ? program : link.iconPath;
    // Only index 0 of the program itself is accepted, whether it is given explicitly or left
    // empty.
    if (!samePath(iconFile, program) || link.iconIndex != 0) {
        return fail(L"the shortcut's icon is number " + std::to_wstring(link.iconIndex) +
                    L" of \"" + link.iconPath + L"\", not the first of " + program);
    }
    HICON large = nullptr;
    // The shell's own extraction must find the large icon. It is destroyed straight away because
    // only its presence matters here.
    if (ExtractIconExW(iconFile.c_str(), link.iconIndex, &large, nullptr, 1) == 0 || !large) {
        return fail(L"the shell finds no icon number " + std::to_wstring(link.iconIndex) + L" in " +
                    iconFile);
    }
    DestroyIcon(large);
    if (!sameIcon(program, ico, error)) {
        return fail(error);
    }
    say(L"the shortcut starts " + program + L" in its folder, with its icon (" + ico + L")");
    return 0;
}

// The search holds the process id to match, the wanted title (borrowed, so it must outlive the
// search) and the window found. It also collects the quoted titles of that process's other visible
// windows for the failure message.
struct WindowSearch {
    DWORD process;
    const std::wstring* title;
    HWND found = nullptr;
    std::wstring seen;
};

// Skips windows of other processes and hidden windows. The title must match exactly, case
// included, and the read stops at 255 characters, so a longer title never matches. Returning FALSE
// ends EnumWindows at the match.
BOOL CALLBACK visitWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window)) {
        return TRUE;
    }
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (*search->title == text) {
        search->found = window;
        return FALSE;
    }
    search->seen += L" \"" + std::wstring(text) + L"\"";
    return TRUE;
}

// A .lnk target is started as the shell would start it: its stored path, arguments and working
// folder. Otherwise, and whenever the folder is empty, the program runs in its own folder. Quoting
// the program keeps spaces in its path.
int runAndClose(const std::wstring& target, const std::wstring& title) {
    std::wstring program = target, arguments, folder;
    if (endsWithLnk(target)) {
        Shortcut link;
        std::wstring error;
        if (!readShortcut(target, link, error)) {
            return fail(error);
        }
        program = link.path;
        arguments = link.arguments;
        folder = link.folder;
    }
    if (folder.empty()) {
        folder = folderOf(program);
    }
    std::wstring commandLine =
        L"\"" + program + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The command line is passed as a writable buffer, as CreateProcessW may modify it.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
        return fail(L"cannot start " + program + lastError());
    }
    // Only the process handle is needed from here on.
    CloseHandle(process.hThread);
    // Every failure after the start goes through here. It ends the process with code 1, waits up
    // to 5 s for it, and closes the handle before reporting.
    const auto stop = [&](const std::wstring& why) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 5000);
        CloseHandle(process.hProcess);
        return fail(why);
    };

    // The result is 0 once the program waits for input, and otherwise WAIT_TIMEOUT or WAIT_FAILED,
    // whose number goes into the message.
    const DWORD idle = WaitForInputIdle(process.hProcess, kWaitLimitMs);
    if (idle != 0) {
        return stop(program + L" did not become idle for input within " +
                    std::to_wstring(kWaitLimitMs / 1000) + L" s (" + std::to_wstring(idle) + L")");
    }
    // Idle once its first message loop waits; the window may come a moment later.
    WindowSearch search{process.dwProcessId, &title, nullptr, {}};
    // Polls every 50 ms until the window appears, the deadline passes or the process ends. found
    // and seen are reset each pass, so the message lists only the last pass's windows.
    const ULONGLONG deadline = GetTickCount64() + kWaitLimitMs;
    for (;;) {
        search.found = nullptr;
        search.seen.clear();
        EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found || GetTickCount64() > deadline ||
            WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) {
            break;
        }
        Sleep(50);
    }
    if (!search.found) {
        // The code stays STILL_ACTIVE while the process runs, and then the message leaves out an
        // exit code.
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process.hProcess, &code);
        return stop(program + L" shows no window titled \"" + title + L"\"; its visible windows:" +
                    (search.seen.empty() ? L" none" : search.seen) +
                    (code == STILL_ACTIVE ? L"" : L"; it ended with " + std::to_wstring(code)));
    }
    say(L"window \"" + title + L"\" of " + program + L" is up");

    // A posted message does not wait on the other process, and the wait that follows bounds how
    // long it may take to end.
    if (!PostMessageW(search.found, WM_CLOSE, 0, 0)) {
        return stop(L"cannot post WM_CLOSE" + lastError());
    }
    if (WaitForSingleObject(process.hProcess, kWaitLimitMs) != WAIT_OBJECT_0) {
        return stop(program + L" is still running " + std::to_wstring(kWaitLimitMs / 1000) +
                    L" s after WM_CLOSE");
    }
    // The code starts at 1, so a failed GetExitCodeProcess counts as failure.
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    if (code != 0) {
        return fail(program + L" ended with exit code " + std::to_wstring(code) + L" when closed");
    }
    say(L"closed, it ended with exit code 0");
    return 0;
}

// The tail is appended after one space exactly as given. The program runs in this probe's own
// folder, and the wait has no limit. A start that fails also returns 1, and a code such as
// 0xC0000005 becomes negative in the int.
int exec(const std::wstring& program, const std::wstring& tail) {
    std::wstring commandLine = L"\"" + program + L"\" " + tail;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return fail(L"cannot start " + program + lastError());
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

} // namespace

// exec runs without COM, while run and shortcut need it. Any other mode or argument count prints
// the usage and returns 2.
int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"exec" && argc == 4) {
        return exec(argv[2], argv[3]);
    }
    if ((mode == L"run" && argc == 4) || (mode == L"shortcut" && argc == 5)) {
        // Shortcuts are read through COM.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        const int result = mode == L"run" ? runAndClose(argv[2], argv[3])
                                          : checkShortcut(argv[2], argv[3], argv[4]);
        CoUninitialize();
        return result;
    }
    std::fputs("usage: package_probe run TARGET TITLE | shortcut LINK PROGRAM ICO | exec PROGRAM "
               "TAIL\n",
               stderr);
    return 2;
}

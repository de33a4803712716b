/*
 * Reads the clipboard's Unicode text as UTF-8. Its global memory stays locked only while it is
 * converted, and the result is empty when there is no text or the lock fails.
 */
#include "vcl/win32/ClipboardText.h"

#include "vcl/win32/Win32Text.h"

#include <windows.h>

namespace vcl::win32 {

std::string OpenClipboardText() {
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = Utf8(units);
            GlobalUnlock(data);
        }
    }
    return text;
}

} // namespace vcl::win32

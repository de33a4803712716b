#!/usr/bin/env python3
"""Checks the layers' boundaries in the source tree:

- Qt is named only in the Qt backend (src/vcl/qt/), its own tests (tests/qt/)
  and the benchmarks' Qt baselines: no other C++ file includes a Qt header or
  names a Qt type, function or macro, forward declarations included.
- Win32 is named only in the Win32 backend (src/vcl/win32/) and its own tests
  (tests/win32/): no other C++ file includes <windows.h> or another Windows
  header, or names a Win32 handle type or a Win32 call.
- Emscripten is named only in the web backend (src/vcl/web/) and its own
  tests (tests/web/, tests/vcl/web/): no other C++ file includes one of its
  headers or uses its macros.
- Dependencies point one way, app -> vcl -> rtl, and the backend is reached
  only through the neutral layer: rtl includes no vcl or app header, vcl none
  of app, and no neutral file includes one of a backend's.
- The headers of each layer include each other without a cycle, so that no
  header includes one of a file above it.

Prints each offence and exits 1 when there is any.
"""

import re
import sys
from pathlib import Path

ROOT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
# The start-up benchmark measures the Qt build against a Qt baseline program
# (its driver chooses their platform); the latency benchmark's baseline is a
# plain Qt window.
QT_ALLOWED = ("src/vcl/qt/", "tests/qt/", "bench/startup/", "bench/latency/PlainBaseline.cpp")
QT_NAME = re.compile(r"#\s*include\s*<Q|\bQ[A-Z][A-Za-z]+\b|\bQt::|\bq(App|Debug|Warning)\b|\bQT_[A-Z]")
# bench/win32/: the Windows start-up benchmark's launcher and bare baseline, Win32 programs.
WIN32_ALLOWED = ("src/vcl/win32/", "tests/win32/", "bench/win32/")
WIN32_HEADERS = r"(windows|windowsx|winuser|wingdi|winbase|shellapi|commctrl|winver)\.h"
WIN32_NAME = re.compile(
    r"#\s*include\s*<" + WIN32_HEADERS + r">|\bH(WND|MENU|FONT|BRUSH|DC|INSTANCE|MODULE)\b"
    r"|\b(LRESULT|WPARAM|LPARAM|WNDPROC)\b|\b(CreateWindowExW?|DefWindowProcW?|SendMessageW?"
    r"|PostMessageW?|GetMessageW?|MessageBox[AW]?|ShellExecute[AW]?|GetLocaleInfoEx)\s*\("
)
# The web backend's own tests: its pure helpers, on every build.
WEB_ALLOWED = ("src/vcl/web/", "tests/web/", "tests/vcl/web/")
WEB_NAME = re.compile(r"#\s*include\s*<emscripten|\bEM_(JS|ASYNC_JS|ASM)\b|\bEMSCRIPTEN_KEEPALIVE\b")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
BACKENDS = ("vcl/qt/", "vcl/win32/", "vcl/web/")


def sources():
    for folder in ("src", "tests", "bench", "fuzz"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp", ".hpp", ".cc") and path.is_file():
                yield path.relative_to(ROOT).as_posix(), path.read_text(encoding="utf-8")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def main():
    offences = []
    headers = {}
    for name, text in sources():
        code = strip_comments(text)
        if not name.startswith(QT_ALLOWED):
            for number, line in enumerate(code.splitlines(), 1):
                if QT_NAME.search(line):
                    offences.append(f"{name}:{number}: names Qt outside its backend: {line.strip()}")
        if not name.startswith(WIN32_ALLOWED):
            for number, line in enumerate(code.splitlines(), 1):
                if WIN32_NAME.search(line):
                    offences.append(f"{name}:{number}: names Win32 outside its backend: {line.strip()}")
        if not name.startswith(WEB_ALLOWED):
            for number, line in enumerate(code.splitlines(), 1):
                if WEB_NAME.search(line):
                    offences.append(f"{name}:{number}: names Emscripten outside its backend: {line.strip()}")
        includes = INCLUDE.findall(code)
        layer = name.split("/")[1] if name.startswith("src/") else None
        in_backend = name.startswith(tuple("src/" + b for b in BACKENDS))
        for included in includes:
            if layer == "rtl" and not included.startswith("rtl/"):
                offences.append(f"{name}: the run time includes {included}")
            if layer == "vcl" and included.startswith("app/"):
                offences.append(f"{name}: the toolkit includes the program's {included}")
            if not in_backend and included.startswith(BACKENDS) \
                    and not name.startswith(("tests/qt/", "tests/vcl/web/")) \
                    and not name.startswith(QT_ALLOWED):
                offences.append(f"{name}: reaches a backend directly: {included}")
        if name.startswith("src/") and name.endswith(".h"):
            headers[name[len("src/"):]] = [i for i in includes if (ROOT / "src" / i).exists()]

    # A cycle among headers: some header includes one of a file above it.
    state = {}

    def visit(header, path):
        state[header] = "open"
        for included in headers.get(header, []):
            if state.get(included) == "open":
                cycle = path[path.index(included):] + [included] if included in path else [header, included]
                offences.append("headers include each other: " + " -> ".join(cycle))
            elif included not in state:
                visit(included, path + [included])
        state[header] = "done"

    for header in sorted(headers):
        if header not in state:
            visit(header, [header])

    for offence in offences:
        print(offence)
    if offences:
        print(f"{len(offences)} offence(s) against the layers")
        return 1
    print("layers: Qt, Win32 and Emscripten only in their backends, dependencies one way, no header cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())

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
- A backend defines in namespace vcl::backend only what its contract,
  src/vcl/Backend.h, declares there, and nothing directly in namespace vcl:
  its own helpers go in its own namespace or an unnamed one.
- A backend's test driver (its testing/ folder) is reached by tests alone:
  neither neutral code (src/vcl, src/vcl/detail, src/app) nor the backend's
  program files include from it.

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
CONTRACT = "src/vcl/Backend.h"
# Where a backend keeps its side of the test interface, and the files of it
# still beside the backend's own.
TEST_DRIVER = re.compile(r"^vcl/[a-z0-9]+/(testing/|Test[A-Za-z]*\.(h|cpp)$)")


def sources():
    for folder in ("src", "tests", "bench", "fuzz"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp", ".hpp", ".cc") and path.is_file():
                yield path.relative_to(ROOT).as_posix(), path.read_text(encoding="utf-8")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def strip_literals(code):
    code = re.sub(r'R"([^(\s]*)\(.*?\)\1"', '""', code, flags=re.S)
    code = re.sub(r'"(\\.|[^"\\\n])*"', '""', code)
    code = re.sub(r"'(\\.|[^'\\\n])*'", "''", code)
    return re.sub(r"^\s*#.*$", "", code, flags=re.M)


DECLARED = re.compile(r"\b(?:class|struct|union|enum(?:\s+class)?)\s+([A-Za-z_]\w*)")
FUNCTION = re.compile(r"([A-Za-z_~][\w:]*)\s*\($")
VARIABLE = re.compile(r"([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*(?:=|\{|;|$)")


def declared_name(statement, body=False):
    """The name a statement at namespace scope declares or defines (with a
    body when `body`), or None."""
    statement = re.sub(r"\s+", " ", statement).strip()
    statement = re.sub(r"^template\s*<.*?>\s*", "", statement)
    if not statement or statement.startswith(("using ", "typedef ", "static_assert", "extern \"C\"")):
        return None
    if statement.startswith("friend ") or (not body and re.fullmatch(r"(class|struct) \w+", statement)):
        return None  # a forward declaration names a class declared elsewhere
    head = statement.split("(", 1)[0] + "(" if "(" in statement else None
    match = DECLARED.match(statement) if not head or DECLARED.match(statement) else None
    if match and (head is None or "(" not in statement.split(match.group(1), 1)[0]):
        return match.group(1)
    if head:
        # The name before the first parenthesis: a function, or a member of a
        # class the file defines elsewhere (its first part names the class).
        name = FUNCTION.search(head)
        if name:
            return name.group(1).split("::")[0].lstrip("~")
    name = VARIABLE.search(statement.split("=", 1)[0].strip() + ";")
    return name.group(1) if name else None


def namespace_definitions(code):
    """(namespace, name, line) of each name declared or defined at namespace scope."""
    code = strip_literals(strip_comments(code))
    found = []
    stack = []  # the names of the open namespaces; None for any other brace
    statement = []
    start_line = 1
    line = 1
    depth_other = 0
    for char in code:
        if char == "\n":
            line += 1
        if depth_other:
            if char == "{":
                depth_other += 1
            elif char == "}":
                depth_other -= 1
            continue
        if char == "{":
            text = "".join(statement).strip()
            opened = re.fullmatch(r"(?:inline\s+)?namespace\s*([\w:]*)", text)
            if opened:
                stack.append(opened.group(1) or "<unnamed>")
            else:
                name = declared_name(text, body=True)
                if name:
                    found.append(("::".join(stack), name, start_line))
                depth_other = 1
            statement = []
            continue
        if char == "}":
            if stack:
                stack.pop()
            statement = []
            continue
        if char == ";":
            name = declared_name("".join(statement))
            if name:
                found.append(("::".join(stack), name, start_line))
            statement = []
            continue
        if not statement and char.isspace():
            continue
        if not statement:
            start_line = line
        statement.append(char)
    return found


def contract_offences(files):
    """What a backend defines at the contract's scope that the contract does not name."""
    named = {name for space, name, _ in namespace_definitions(files[CONTRACT]) if space == "vcl::backend"}
    offences = []
    for name, text in files.items():
        inside = name[len("src/"):] if name.startswith("src/") else ""
        if not inside.startswith(BACKENDS) or TEST_DRIVER.match(inside):
            continue
        for space, defined, line in namespace_definitions(text):
            if space == "vcl::backend" and defined not in named:
                offences.append(f"{name}:{line}: defines {space}::{defined}, which {CONTRACT} does not name")
            elif space == "vcl":
                offences.append(f"{name}:{line}: defines vcl::{defined} in the neutral namespace")
    return offences


def test_driver_offences(name, includes):
    """Neutral code or a backend's program files reaching a backend's test driver."""
    if not name.startswith("src/"):
        return []
    inside = name[len("src/"):]
    neutral = inside.startswith(("vcl/", "app/")) and not inside.startswith(BACKENDS)
    program = inside.startswith(BACKENDS) and not TEST_DRIVER.match(inside)
    if not (neutral or program):
        return []
    return [f"{name}: includes the test driver's {included}" for included in includes
            if TEST_DRIVER.match(included)]


def main():
    offences = []
    files = {}
    headers = {}
    for name, text in sources():
        files[name] = text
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
        offences += test_driver_offences(name, includes)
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

    offences += contract_offences(files)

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
    print("layers: Qt, Win32 and Emscripten only in their backends, dependencies one way,"
          " no header cycle, backends within their contract, test drivers reached by tests alone")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The layers check on small source trees: each case plants what the check
must catch (or must let pass) and compares the offences it prints."""

import subprocess
import sys
import tempfile
from pathlib import Path

CHECK = Path(__file__).resolve().with_name("check_layers.py")

CONTRACT = """#pragma once
namespace vcl {
class TForm;
namespace backend {
class TPlatform {
public:
    virtual void Run() = 0;
};
void ShellOpen();
int ShowMessageBox(const char* text);
} // namespace backend
} // namespace vcl
"""

# (what the case shows, the files besides the contract, the offences expected:
# a part of each line, in any order; none: the tree passes)
CASES = [
    ("a backend within its contract, its helpers its own",
     {"src/vcl/qt/Open.cpp": """#include "vcl/Backend.h"
namespace vcl::backend {
namespace {
int Helper() { return 1; }
struct Local { int x; };
} // namespace
void ShellOpen() { Helper(); }
int ShowMessageBox(const char* /*text*/) { return 1; }
} // namespace vcl::backend
namespace vcl::qt {
void Own() {}
}
namespace vcl {
class TForm;
}
"""},
     []),
    ("a function the contract does not name",
     {"src/vcl/win32/Extra.cpp": """namespace vcl::backend {
void ShellOpen() {}
// void Commented() {}
const char* Text() { return "void Quoted() {}"; }
} // namespace vcl::backend
"""},
     ["src/vcl/win32/Extra.cpp:4: defines vcl::backend::Text, which"]),
    ("a class and a variable the contract does not name",
     {"src/vcl/qt/Extra.h": """namespace vcl {
namespace backend {
class Registry {
    int count_ = 0;
};
inline constexpr int kLimit = 3;
}
}
"""},
     ["defines vcl::backend::Registry", "defines vcl::backend::kLimit"]),
    ("a backend defining in the neutral namespace",
     {"src/vcl/win32/Locale.cpp": """namespace vcl {
char DecimalSeparatorOf(const char* name) { return name[0]; }
}
"""},
     ["src/vcl/win32/Locale.cpp:2: defines vcl::DecimalSeparatorOf in the neutral namespace"]),
    ("a backend's test driver may define what it likes",
     {"src/vcl/qt/testing/Keys.cpp": "namespace vcl::backend {\nvoid PressKey() {}\n}\n",
      "src/vcl/win32/TestWindow.cpp": "namespace vcl::backend {\nvoid Window() {}\n}\n"},
     []),
    ("neutral code and a program file reaching a test driver",
     {"src/vcl/Form.cpp": '#include "vcl/qt/testing/Keys.h"\n',
      "src/app/Main.cpp": '#include "vcl/win32/TestWindow.h"\n',
      "src/vcl/win32/FormPeer.cpp": '#include "vcl/win32/testing/Pump.h"\n',
      "src/vcl/win32/testing/Pump.cpp": '#include "vcl/win32/testing/Pump.h"\n',
      "tests/vcl/KeysTest.cpp": '#include "vcl/qt/testing/Keys.h"\n'},
     ["src/vcl/Form.cpp: includes the test driver's vcl/qt/testing/Keys.h",
      "src/app/Main.cpp: includes the test driver's vcl/win32/TestWindow.h",
      "src/vcl/win32/FormPeer.cpp: includes the test driver's vcl/win32/testing/Pump.h",
      # the older rule sees the neutral file's reach into a backend too
      "src/vcl/Form.cpp: reaches a backend directly", "src/app/Main.cpp: reaches a backend directly",
      "tests/vcl/KeysTest.cpp: reaches a backend directly"]),
]


def offences(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in {"src/vcl/Backend.h": CONTRACT, **files}.items():
            path = Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        run = subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)
        lines = [l for l in run.stdout.splitlines() if "offence(s)" not in l and not l.startswith("layers:")]
        return run.returncode, lines


def main():
    failures = 0
    for what, files, expected in CASES:
        code, found = offences(files)
        unmatched = [e for e in expected if not any(e in line for line in found)]
        unexpected = [line for line in found if not any(e in line for e in expected)]
        if unmatched or unexpected or code != (1 if expected else 0):
            failures += 1
            print(f"FAIL {what}: exit {code}, missing {unmatched}, unexpected {unexpected}")
    if failures:
        return 1
    print("check_layers: every planted offence caught, every clean tree passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

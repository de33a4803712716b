#!/usr/bin/env bash
# The DLLs an executable imports, against those every Windows ships: no
# run time of MinGW's (libstdc++, libgcc, winpthread) may be among them.
#   check-imports.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
program=$2
if [ ! -x "$objdump" ]; then
    echo "check-imports: no objdump for PE files ($objdump): install binutils-mingw-w64-x86-64" >&2
    exit 1
fi
# Windows' own, in lower case.
allowed="advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll
oleaut32.dll oleacc.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll"
imports=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
if [ -z "$imports" ]; then
    echo "check-imports: $program imports no DLL at all: not a PE program?" >&2
    exit 1
fi
status=0
for dll in $imports; do
    if ! printf '%s\n' $allowed | grep -qx "$dll"; then
        echo "check-imports: $program imports $dll, which Windows does not ship" >&2
        status=1
    fi
done
echo "$program imports:" $imports
exit $status

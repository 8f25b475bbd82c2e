#!/usr/bin/env bash
# Every DLL that a program or DLL of the Windows program folder imports is either shipped where
# Windows looks for it (the folder of the program that loads it: a plugin in platforms/ is loaded
# by the program in the folder above) or is part of Windows itself. There is no windeployqt for
# this build, so this is what proves the folder complete.
# Argument: the program folder (as `cmake --install` lays it out).
set -euo pipefail
folder=$1
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}

# Windows' own DLLs that Qt, libzip and MinGW's runtime import (all present on Windows 10 and 11),
# one blank between names so that each is matched as a whole word.
system_dlls=" advapi32.dll authz.dll bcrypt.dll comdlg32.dll crypt32.dll d3d11.dll d3d12.dll
  d3d9.dll dnsapi.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll iphlpapi.dll kernel32.dll
  mpr.dll msvcrt.dll ncrypt.dll netapi32.dll ole32.dll oleaut32.dll secur32.dll setupapi.dll
  shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll ws2_32.dll
  winhttp.dll wtsapi32.dll comctl32.dll"
system_dlls=" $(printf '%s' "$system_dlls" | tr -s '[:space:]' ' ') "

missing=0
checked=0
while IFS= read -r -d '' file; do
  dir=$(dirname "$file")
  case "$(basename "$dir")" in
    platforms|styles|tls|imageformats|iconengines) dir=$(dirname "$dir") ;;
  esac
  while read -r dll; do
    lower=$(printf '%s' "$dll" | tr '[:upper:]' '[:lower:]')
    case "$lower" in api-ms-win-*) continue ;; esac
    [[ "$system_dlls" == *" $lower "* ]] && continue
    if ! find "$dir" -maxdepth 1 -iname "$dll" | grep -q .; then
      echo "${file#"$folder"/} imports $dll, which is neither beside its program nor part of Windows"
      missing=$((missing + 1))
    fi
  done < <("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
  checked=$((checked + 1))
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)

[ "$checked" -gt 0 ] || { echo "no program or DLL in $folder"; exit 1; }
[ "$missing" -eq 0 ] || exit 1
echo "$checked programs and DLLs: every import is shipped or part of Windows"

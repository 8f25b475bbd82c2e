#!/usr/bin/env bash
# The portable folder that `cmake --install` lays out: it starts with a storico.txt made from the
# archive snapshot, and installing again over a folder in use leaves its storico.txt byte for byte.
# Installed with umask 027, as a careful packager has it, every file is still readable by all. The
# desktop entries, the portable folder's and the .tar.gz's, pass desktop-file-validate and give
# the launcher the arguments meant. Arguments: the build folder, the snapshot,
# and "windows" for the Windows program folder (its programs end in .exe, its DLLs must all be
# there, it ships the faces the windows are measured with, and it has no desktop entry).
set -euo pipefail
build=$1
snapshot=$2
system=${3:-linux}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

umask 027
cmake --install "$build" --prefix "$folder" >/dev/null
if [ "$system" = windows ]; then
  files=(quorvela.exe bin/Caricavo.exe platforms/qwindows.dll bin/platforms/qwindows.dll
         bin/tls/qschannelbackend.dll LICENSE.txt licenses/qtbase licenses/qtcharts licenses/libzip
         fonts/C059-Bold.otf fonts/LiberationSans-Regular.ttf licenses/C059/copyright
         licenses/LiberationSans/copyright)
  "$(dirname "$0")/windows_imports_test.sh" "$folder"
else
  files=(quorvela quorvela.desktop LICENSE)
fi
for file in "${files[@]}" bin/caricavo.ini quorvela.png translations/qtbase_it.qm "$(basename "$snapshot")"; do
  [ -e "$folder/$file" ] || { echo "missing: $file"; exit 1; }
done
draws=$(grep -c "$(printf '\tBA\t')" "$folder/storico.txt")
official=$(python3 -c 'import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).read("storico.txt").count(b"\tBA\t"))' "$snapshot")
[ "$draws" -eq "$official" ] || { echo "storico.txt has $draws draws, the snapshot $official"; exit 1; }
if [ "$system" != windows ]; then
grep -qx "Path=$folder" "$folder/quorvela.desktop" || { echo "the desktop entry does not start in $folder"; exit 1; }
unreadable=$(find "$folder" -mindepth 1 ! -perm -o=r)
[ -z "$unreadable" ] || { echo "not readable by every user after an install with umask 027:"; echo "$unreadable"; exit 1; }

# The arguments a launcher takes from an Exec line, by the Desktop Entry rules: the value's escapes
# first, then double-quoted arguments with their backslash escapes.
exec_arguments() {
  python3 - "$1" <<'PYTHON'
import sys
line = next(l for l in open(sys.argv[1], encoding="utf-8") if l.startswith("Exec="))[5:].rstrip("\n")
value, i = "", 0
while i < len(line):
    if line[i] == "\\" and i + 1 < len(line):
        value += {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(line[i + 1], "\\" + line[i + 1])
        i += 2
    else:
        value += line[i]
        i += 1
args, current, quoted, i, started = [], "", False, 0, False
while i < len(value):
    c = value[i]
    if quoted and c == "\\" and i + 1 < len(value) and value[i + 1] in '"`$\\':
        current += value[i + 1]; i += 2; continue
    if c == '"':
        quoted = not quoted; started = True
    elif c == " " and not quoted:
        if started or current: args.append(current)
        current, started = "", False
    else:
        current += c
    i += 1
if started or current: args.append(current)
print("\n".join(args))
PYTHON
}
desktop-file-validate "$folder/quorvela.desktop"
[ "$(exec_arguments "$folder/quorvela.desktop")" = "$folder/quorvela" ] || { echo "wrong Exec in $folder/quorvela.desktop"; exit 1; }

# The .tar.gz's entry, laid out as CPack stages it: it finds its folder from its own place (%k).
staged="$folder/_CPack_Packages/Linux/TGZ/quorvela"
mkdir -p "$staged"
cmake --install "$build" --prefix "$staged" >/dev/null
desktop-file-validate "$staged/quorvela.desktop"
expected=$(printf '%s\n' sh -c 'cd "$(dirname "$1")" && exec ./quorvela' quorvela %k)
[ "$(exec_arguments "$staged/quorvela.desktop")" = "$expected" ] || {
  echo "the .tar.gz's desktop entry gives:"; exec_arguments "$staged/quorvela.desktop"; exit 1; }
rm -rf "$folder/_CPack_Packages"
fi

printf 'the user'"'"'s own history\r\n' >>"$folder/storico.txt"
cp -p "$folder/storico.txt" "$folder/kept.txt"
cmake --install "$build" --prefix "$folder" >/dev/null
cmp "$folder/kept.txt" "$folder/storico.txt"
echo "portable folder with $draws draws, readable by all; both desktop entries valid; a second install left storico.txt as it was"

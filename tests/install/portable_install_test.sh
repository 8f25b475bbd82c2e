#!/usr/bin/env bash
# The portable folder that `cmake --install` lays out: it starts with a storico.txt made from the
# archive snapshot, and installing again over a folder in use leaves its storico.txt byte for byte.
# Arguments: the build folder, the snapshot.
set -euo pipefail
build=$1
snapshot=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cmake --install "$build" --prefix "$folder" >/dev/null
for file in quorvela bin/Caricavo bin/caricavo.ini quorvela.png quorvela.desktop "$(basename "$snapshot")"; do
  [ -e "$folder/$file" ] || { echo "missing: $file"; exit 1; }
done
draws=$(grep -c "$(printf '\tBA\t')" "$folder/storico.txt")
official=$(python3 -c 'import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).read("storico.txt").count(b"\tBA\t"))' "$snapshot")
[ "$draws" -eq "$official" ] || { echo "storico.txt has $draws draws, the snapshot $official"; exit 1; }
grep -qx "Path=$folder" "$folder/quorvela.desktop" || { echo "the desktop entry does not start in $folder"; exit 1; }

printf 'the user'"'"'s own history\r\n' >>"$folder/storico.txt"
cp -p "$folder/storico.txt" "$folder/kept.txt"
cmake --install "$build" --prefix "$folder" >/dev/null
cmp "$folder/kept.txt" "$folder/storico.txt"
echo "portable folder with $draws draws; a second install left storico.txt as it was"

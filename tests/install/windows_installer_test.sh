#!/usr/bin/env bash
# The installer as a Windows player uses it, under Wine: silent install into Program Files, the
# first start of the installed program, its data folder, and the silent uninstall.
# Arguments: the installer, the scenario runner .exe, the Qt prefix (for what the runner needs
# besides the program's DLLs: Qt Test, the offscreen platform), the fonts folder, the snapshot.
#
# Wine enforces no access lists, so Program Files would take any file. As on Windows for a
# standard user, the installed folder is made read-only for the start (Unix modes, which Wine
# keeps), and everything runs as the unprivileged user "nobody" when this runs as root.
set -euo pipefail
setup=$1
runner=$2
qt_prefix=$3
fonts=$4
snapshot=$5

work=$(mktemp -d)
cleanup() {
  [ -d "$work/prefix" ] && as_player wineserver -k >/dev/null 2>&1 || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
mkdir -p "$work/home" "$work/runner/platforms" "$work/fonts"
as_player() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$work/home" USER=nobody "$@"
  else
    env HOME="$work/home" "$@"
  fi
}
fail() { echo "FAILED: $*"; exit 1; }

export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY WINEPATH
cp "$setup" "$work/setup.exe"
cp "$runner" "$work/runner/"
cp "$fonts"/* "$work/fonts/"
[ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$work"

as_player wineboot --init >/dev/null 2>&1
as_player wineserver -w

echo "-- silent install"
as_player wine "$work/setup.exe" /S
as_player wineserver -w
program="$WINEPREFIX/drive_c/Program Files/Quorvela"
for file in quorvela.exe bin/Caricavo.exe storico.txt LICENSE.txt "Disinstalla Quorvela.exe"; do
  [ -f "$program/$file" ] || fail "the installer did not put $file into Program Files\\Quorvela"
done
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvela.lnk"
[ -f "$shortcut" ] || fail "no Start-menu entry"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvela'
as_player wine reg query "$key" /v UninstallString /reg:64 2>/dev/null | grep -q 'Disinstalla Quorvela.exe' ||
  fail "no entry with its uninstaller under App e funzionalità"

echo "-- first start of the installed program"
chmod -R a-w "$program"
data_glob="$WINEPREFIX/drive_c/users/*/AppData/Local/Quorvela/storico.txt"
# quorvela.exe itself, with Windows' own platform in a virtual display, until it has filled the
# data folder; it is a window program, so it is ended then.
as_player xvfb-run -a wine "$program/quorvela.exe" >/dev/null 2>&1 &
for _ in $(seq 60); do
  compgen -G "$data_glob" >/dev/null && break
  sleep 1
done
sleep 2
as_player wineserver -k >/dev/null 2>&1 || true
wait || true
history=$(compgen -G "$data_glob" | head -n 1) || fail "the first start left no %LOCALAPPDATA%\\Quorvela\\storico.txt"
draws=$(grep -c "$(printf '\tBA\t')" "$history")
official=$(python3 -c 'import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).read("storico.txt").count(b"\tBA\t"))' "$snapshot")
[ "$draws" -eq "$official" ] || fail "%LOCALAPPDATA%\\Quorvela\\storico.txt has $draws draws, the snapshot $official"

# The window on that first start, through the scenario runner, which plays the installed folder.
cp "$qt_prefix"/bin/*.dll "$work/runner/"
cp "$qt_prefix"/plugins/platforms/*.dll "$work/runner/platforms/"
cp "$program"/*.dll "$work/runner/"
[ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$work/runner"
printf 'home C:/Program Files/Quorvela\ncwd @temp\nstart\ndump\n' >"$work/runner/first-start.scn"
dump=$(cd "$work/runner" && as_player env QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR="Z:$work/fonts" \
  wine "$work/runner/$(basename "$runner")" first-start.scn | tr -d '\r')
last_date=$(tail -n 1 "$history" | cut -f1 | tr -d '\r')
ba=$(grep "^$last_date$(printf '\t')BA" "$history" | tr -d '\r' | cut -f3-7)
expected_fields=$(printf '%s' "$ba" | awk -F'\t' '{printf "\"1001\":\"%s\",\"1002\":\"%s\",\"1003\":\"%s\",\"1004\":\"%s\",\"1005\":\"%s\"", $1, $2, $3, $4, $5}')
[[ "$dump" == *"$expected_fields"* ]] || fail "the window does not show Bari's numbers of $last_date ($ba): $dump"
[[ "$dump" == *"\"1065\":\"$last_date\""* ]] || fail "the window does not show the last draw, $last_date: $dump"
[[ "$dump" == *'"messages":[]'* ]] || fail "the first start showed a message box: $dump"

echo "-- silent uninstall"
chmod -R u+w "$program"
as_player wine "$program/Disinstalla Quorvela.exe" /S
as_player wineserver -w
[ ! -e "$program" ] || fail "the uninstaller left $(find "$program" | head -n 5)"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
as_player wine reg query "$key" /reg:64 >/dev/null 2>&1 && fail "the uninstaller left its entry under App e funzionalità"
[ -f "$history" ] || fail "the uninstaller removed the player's %LOCALAPPDATA%\\Quorvela\\storico.txt"
echo "installed, started on $last_date with $draws draws in %LOCALAPPDATA%\\Quorvela, uninstalled; the data folder stays"

#!/usr/bin/env bash
# What a Windows player downloads, used as the player uses it, under Wine:
# - the portable zip, unpacked into a folder of the player's: quorvela.exe starts there and keeps
#   its files in that folder (no %LOCALAPPDATA%\Quorvela), its window opens on the snapshot's last
#   draw with no message box, and a bet saved there lands in the working folder;
# - the installer: silent install into Program Files, the first start of the installed program run
#   by an administrator (the installer's "start now"), which keeps storico.txt and the journal in
#   %LOCALAPPDATA%\Quorvela though it could write Program Files, a start as a standard user, and the
#   silent uninstall; then the uninstaller as a player sees it, whose last page says the program
#   was removed.
# Arguments: the zip, the installer, the scenario runner .exe, the Qt prefix (for what the runner
# needs besides the program's DLLs: Qt Test, the offscreen platform), the fonts folder, the
# snapshot, the window_texts .exe (which reads the uninstaller's last page).
#
# Wine enforces no access lists, so Program Files would take any file, as it does for an
# administrator. As on Windows for a standard user, the installed folder is made read-only for
# the later start (Unix modes, which Wine keeps), and everything runs as the unprivileged user
# "nobody" when this runs as root.
set -euo pipefail
zip=$1
setup=$2
runner=$3
qt_prefix=$4
fonts=$5
snapshot=$6
window_texts=$7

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
cp "$zip" "$work/portable.zip"
cp "$runner" "$work/runner/"
cp "$window_texts" "$work/window_texts.exe"
cp "$fonts"/* "$work/fonts/"
[ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$work"

as_player wineboot --init >/dev/null 2>&1
as_player wineserver -w

# The scenario runner, with what it needs beside the program's DLLs.
cp "$qt_prefix"/bin/*.dll "$work/runner/"
cp "$qt_prefix"/plugins/platforms/*.dll "$work/runner/platforms/"
[ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$work/runner"
# run_scenario HOME CWD STEPS: starts the window of the program in HOME, with CWD as its working
# folder, does STEPS (scenario lines) and prints the dump of the window.
run_scenario() {
  printf 'home %s\ncwd %s\nstart\n%sdump\n' "$1" "$2" "$3" >"$work/runner/steps.scn"
  (cd "$work/runner" && as_player env QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR="Z:$work/fonts" \
    wine "$work/runner/$(basename "$runner")" steps.scn | tr -d '\r')
}
# expect_last_draw_window FOLDER HISTORY DUMP: the window shows the last draw of HISTORY, Bari's
# numbers included, and showed no message box.
expect_last_draw_window() {
  local last_date ba expected_fields
  last_date=$(tail -n 1 "$2" | cut -f1 | tr -d '\r')
  ba=$(grep "^$last_date$(printf '\t')BA" "$2" | tr -d '\r' | cut -f3-7)
  expected_fields=$(printf '%s' "$ba" | awk -F'\t' '{printf "\"1001\":\"%s\",\"1002\":\"%s\",\"1003\":\"%s\",\"1004\":\"%s\",\"1005\":\"%s\"", $1, $2, $3, $4, $5}')
  [[ "$3" == *"$expected_fields"* ]] || fail "$1: the window does not show Bari's numbers of $last_date ($ba): $3"
  [[ "$3" == *"\"1065\":\"$last_date\""* ]] || fail "$1: the window does not show the last draw, $last_date: $3"
  [[ "$3" == *'"messages":[]'* ]] || fail "$1: the window showed a message box at its start: $3"
  last_date_shown=$last_date
}

echo "-- the portable zip, unpacked into a folder of the player's"
unpacked="$work/home/Giochi del Lotto"
as_player mkdir -p "$unpacked"
as_player python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$work/portable.zip" "$unpacked"
portable="$unpacked/Quorvela"
[ -f "$portable/quorvela.exe" ] || fail "the zip holds no Quorvela\\quorvela.exe"
cp "$portable"/*.dll "$work/runner/"
history_before=$(md5sum <"$portable/storico.txt")
# quorvela.exe itself, started in its folder as a double click starts it, with Windows' own
# platform on a virtual screen: the windows it shows there, by their captions. Its main window must
# be the only one: a message box (a missing file, a platform plugin Qt cannot load) would be another.
cat >"$work/windows.sh" <<'WINDOWS'
shown() {
  xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) \("[^"]*"\).*/\1 \2/p' | while read -r id name; do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && echo "$name"
  done
}
wine quorvela.exe >/dev/null 2>&1 &
for _ in $(seq 1 120); do
  shown | grep -q '"Quorvela 2\.3"' && break
  sleep 0.25
done
sleep 2
shown | sort >"$1"
wineserver -k
WINDOWS
chmod 755 "$work/windows.sh"
(cd "$portable" && as_player xvfb-run -a "$work/windows.sh" "$work/windows.txt") || true
[ "$(cat "$work/windows.txt")" = '"Quorvela 2.3"' ] ||
  fail "quorvela.exe from the zip showed, instead of its window alone: $(cat "$work/windows.txt")"
compgen -G "$WINEPREFIX/drive_c/users/*/AppData/Local/Quorvela" >/dev/null &&
  fail "the portable program made %LOCALAPPDATA%\\Quorvela instead of keeping its files in its folder"
dump=$(run_scenario "Z:$portable" "Z:$portable" $'click Toggle.5\nclick Toggle.BA\nclick SalvaGiocata\n')
[[ "$dump" == *'"messages":["Giocata Salvata.."]'* ]] || fail "the portable program did not save a bet: $dump"
grep -q "$(printf '\t5.\tBA.\t')" "$portable/giocateLotto.txt" || fail "the bet is not in the unpacked folder's giocateLotto.txt"
[ "$(md5sum <"$portable/storico.txt")" = "$history_before" ] || fail "the start changed the unpacked storico.txt"
expect_last_draw_window "the unpacked folder" "$portable/storico.txt" "$(run_scenario "Z:$portable" '@temp' '')"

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

echo "-- first start of the installed program, by an administrator who can write Program Files"
[ -f "$program/installato.txt" ] || fail "the installer did not mark Program Files\\Quorvela as installed"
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

# A bet saved by the administrator in the program's own folder goes to the journal every later
# start reads.
dump=$(run_scenario "C:/Program Files/Quorvela" "C:/Program Files/Quorvela" $'click Toggle.7\nclick Toggle.NA\nclick SalvaGiocata\n')
[[ "$dump" == *'"messages":["Giocata Salvata.."]'* ]] || fail "the installed program did not save a bet: $dump"
journal="$(dirname "$history")/giocateLotto.txt"
grep -q "$(printf '\t7.\tNA.\t')" "$journal" 2>/dev/null || fail "the bet is not in %LOCALAPPDATA%\\Quorvela\\giocateLotto.txt"
strays=$(cd "$program" && ls giocateLotto.txt storico.txt.part-* 2>/dev/null || true)
[ -z "$strays" ] || fail "the administrator's start left files in Program Files\\Quorvela: $strays"

# The window of a standard user, who cannot write Program Files, through the scenario runner,
# which plays the installed folder.
chmod -R a-w "$program"
expect_last_draw_window "C:/Program Files/Quorvela" "$history" "$(run_scenario "C:/Program Files/Quorvela" '@temp' '')"

echo "-- silent uninstall"
chmod -R u+w "$program"
as_player wine "$program/Disinstalla Quorvela.exe" /S
as_player wineserver -w
[ ! -e "$program" ] || fail "the uninstaller left $(find "$program" | head -n 5)"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
as_player wine reg query "$key" /reg:64 >/dev/null 2>&1 && fail "the uninstaller left its entry under App e funzionalità"
[ -f "$history" ] || fail "the uninstaller removed the player's %LOCALAPPDATA%\\Quorvela\\storico.txt"

echo "-- the uninstaller as a player sees it"
as_player wine "$work/setup.exe" /S
as_player wineserver -w
cat >"$work/uninstall.sh" <<'UNINSTALL'
wine "$1" >/dev/null 2>&1 &
wine "$2" "Disinstallazione di Quorvela" Disinstalla >"$3"
wineserver -w
UNINSTALL
as_player xvfb-run -a sh "$work/uninstall.sh" "$program/Disinstalla Quorvela.exe" "$work/window_texts.exe" \
  "$work/last-page.txt" || fail "the uninstaller showed no last page to close"
last_page=$(tr -d '\r' <"$work/last-page.txt")
[[ "$last_page" == *"Quorvela è stato disinstallato."* ]] || fail "the uninstaller's last page does not say the program was removed: $last_page"
[[ "$last_page" != *"Installazione completata"* ]] || fail "the uninstaller's last page says \"Installazione completata\": $last_page"
[ ! -e "$program" ] || fail "the uninstaller left $(find "$program" | head -n 5)"
echo "the zip started where it was unpacked; installed, started on $last_date_shown with $draws draws in %LOCALAPPDATA%\\Quorvela, uninstalled; the data folder stays; the uninstaller's last page says the program was removed"

#!/usr/bin/env bash
# The installer's shortcuts and last pages, made from a stand-in program folder and run under Wine:
# - a silent install makes the Start-menu entry and no desktop shortcut, which is unticked unless
#   asked for (/DESKTOP); the uninstaller removes whichever it made;
# - the installer as a player clicks through it leaves no desktop shortcut either, and its last page
#   says that the bets and the archive stay in %LOCALAPPDATA%\Quorvela; so does the uninstaller's.
# Arguments: makensis, cmake, the installer script, the script of the uninstaller's file list, the
# window_texts .exe (which reads a wizard's last page and stands in for the program), an icon.
set -euo pipefail
makensis=$1
cmake=$2
script=$3
file_list=$4
window_texts=$5
icon=$6

work=$(mktemp -d)
cleanup() {
  [ -d "$work/prefix" ] && wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

# The program folder as the installer takes it, with a program that ends at once.
app="$work/stage/Quorvela"
mkdir -p "$app/bin"
cp "$window_texts" "$app/quorvela.exe"
cp "$window_texts" "$app/bin/Caricavo.exe"
printf 'GPL-3.0-or-later\r\n' >"$app/LICENSE.txt"
printf '01/02/2025\tBA\t1\t2\t3\t4\t5\r\n' >"$app/storico.txt"
"$cmake" -DFOLDER="$app" -DOUTPUT="$work/stage/uninstall-files.nsh" -P "$file_list"
"$makensis" -V2 -INPUTCHARSET UTF8 -DVERSION=1.2.3 -DAPP_DIR="$app" \
  -DFILE_LIST="$work/stage/uninstall-files.nsh" -DSIZE_KB_FILE="$work/stage/size-kb.nsh" \
  -DLICENSE_FILE="$app/LICENSE.txt" -DICON_FILE="$icon" -DOUTFILE="$work/setup.exe" "$script" >/dev/null
cp "$window_texts" "$work/window_texts.exe"

export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY WINEPATH
wineboot --init >/dev/null 2>&1
wineserver -w
program="$WINEPREFIX/drive_c/Program Files/Quorvela"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvela.lnk"
desktop="$WINEPREFIX/drive_c/users/Public/Desktop/Quorvela.lnk"
uninstall() {
  wine "$program/Disinstalla Quorvela.exe" /S
  wineserver -w
  [ ! -e "$start_menu" ] || fail "the uninstaller left the Start-menu entry"
  [ ! -e "$desktop" ] || fail "the uninstaller left the desktop shortcut"
}

echo "-- silent install: the Start-menu entry, no desktop shortcut"
wine "$work/setup.exe" /S
wineserver -w
[ -f "$program/quorvela.exe" ] || fail "the installer did not put quorvela.exe into Program Files\\Quorvela"
[ -f "$start_menu" ] || fail "no Start-menu entry"
[ ! -e "$desktop" ] || fail "a desktop shortcut that nobody asked for"
uninstall

echo "-- silent install with /DESKTOP: both"
wine "$work/setup.exe" /S /DESKTOP
wineserver -w
[ -f "$start_menu" ] || fail "no Start-menu entry with /DESKTOP"
[ -f "$desktop" ] || fail "no desktop shortcut with /DESKTOP"
uninstall

echo "-- the installer and the uninstaller as a player clicks through them"
cat >"$work/wizard.sh" <<'WIZARD'
wine "$1" >/dev/null 2>&1 &
wine "$2" "$3" "$4" >"$5"
wineserver -w
WIZARD
xvfb-run -a sh "$work/wizard.sh" "$work/setup.exe" "$work/window_texts.exe" "Installazione di Quorvela" \
  "Avanti >|Accetto|Installa" "$work/install-page.txt" || fail "the installer showed no last page to close"
page=$(tr -d '\r' <"$work/install-page.txt")
[[ "$page" == *"Quorvela è stato installato."* ]] || fail "the installer's last page does not say it installed: $page"
[[ "$page" == *"Le giocate e l'archivio delle estrazioni di ogni utente stanno in %LOCALAPPDATA%\\Quorvela e vi restano quando il programma viene disinstallato."* ]] ||
  fail "the installer's last page does not say where the bets and the archive stay: $page"
[ -f "$start_menu" ] || fail "no Start-menu entry after the clicks"
[ ! -e "$desktop" ] || fail "the desktop shortcut was ticked by default"
xvfb-run -a sh "$work/wizard.sh" "$program/Disinstalla Quorvela.exe" "$work/window_texts.exe" \
  "Disinstallazione di Quorvela" Disinstalla "$work/uninstall-page.txt" ||
  fail "the uninstaller showed no last page to close"
page=$(tr -d '\r' <"$work/uninstall-page.txt")
[[ "$page" == *"Quorvela è stato disinstallato."* ]] || fail "the uninstaller's last page does not say it removed the program: $page"
[[ "$page" == *"Le giocate e l'archivio delle estrazioni restano in %LOCALAPPDATA%\\Quorvela."* ]] ||
  fail "the uninstaller's last page does not say that the bets and the archive stay: $page"
[ ! -e "$program/quorvela.exe" ] || fail "the uninstaller left quorvela.exe"
echo "the Start-menu entry always, the desktop shortcut only when asked for, both removed; each last page says the data stays in %LOCALAPPDATA%\\Quorvela"

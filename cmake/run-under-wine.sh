#!/bin/sh
# Runs a Windows program under Wine: run-under-wine.sh PREFIX PROGRAM [ARGUMENTS...]
# Wine's first-start dialogs (Mono, Gecko), its menu entries in the user's home and its messages
# are off, and no window may open (unless QUORVELA_WINE_KEEP_DISPLAY is set). The prefix is made on
# first use.
set -e
prefix=$1
shift
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# QUORVELA_WINE_KEEP_DISPLAY=1 keeps the display, for pictures taken on a virtual screen.
if [ -z "${QUORVELA_WINE_KEEP_DISPLAY:-}" ]; then unset DISPLAY WAYLAND_DISPLAY; fi
# QUORVELA_WINE_DLL_DIRS: host folders, colon-separated, where the program's DLLs lie before they
# are installed beside it (a build against shared Qt); Wine searches them through WINEPATH.
if [ -n "${QUORVELA_WINE_DLL_DIRS:-}" ]; then
  WINEPATH=""
  old_ifs=$IFS
  IFS=:
  for dir in $QUORVELA_WINE_DLL_DIRS; do WINEPATH="${WINEPATH:+$WINEPATH;}Z:$dir"; done
  IFS=$old_ifs
  export WINEPATH
fi
# Wine 8 keeps the host's QT_* variables from Windows programs (they would name host paths) and
# hands on WINEQT_* as QT_* instead, so Qt's own settings (QT_QPA_PLATFORM above all) are passed
# that way.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\$$name\""
done
mkdir -p "$prefix"
# Wine's service processes outlive the program that starts them, and would hold its output open
# (CTest then waits for them). So the server and its services are started here, with no output,
# and kept for a while, so that the programs of a test run share them and start in a fraction of a
# second. The lock lets only one of several programs starting together do it.
(
  flock 9
  # The lock is not handed down, or the server would hold it for its whole life.
  if wineserver -p30 </dev/null >/dev/null 2>&1 9>&-; then
    if [ -f "$prefix/system.reg" ]; then
      wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
    else
      wine wineboot --init </dev/null >/dev/null 2>&1 9>&-
    fi
  fi
) 9>"$prefix.lock"
# Wine may start helpers while the program runs (the desktop process, at its first window) that
# take the program's output handles and outlive it. Output through files, shown when the program
# ends, keeps them from holding the caller's pipe open (CTest would wait for them to the timeout).
output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT
run() {
  status=0
  wine "$@" </dev/null >"$output" 2>"$errors" || status=$?
}
run "$@"
# A test program of GoogleTest writes its first line before any test runs: one that ends in failure
# having written nothing, not even to its errors, never ran. Now and then Wine fails so to start one
# of many programs starting together: such a start is tried once more, and says so.
case " $* " in
  *" --gtest_"*)
    if [ "$status" -ne 0 ] && [ ! -s "$output" ] && [ ! -s "$errors" ]; then
      echo "run-under-wine: $1 ended with status $status before writing anything; starting it again" >"$errors.first"
      run "$@"
      cat "$errors.first" >>"$errors"
      rm -f "$errors.first"
    fi
    ;;
esac
cat "$errors" >&2
cat "$output"
exit "$status"

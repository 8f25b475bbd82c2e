#!/usr/bin/env bash
# The updater built for Windows, run under Wine, writes from an official archive the same
# storico.txt, byte for byte, as the Linux updater writes from it.
# Arguments: the Linux updater, then each archive (.zip or .txt), then "--", then the command
# that runs the Windows updater (Wine and its arguments, the .exe).
set -euo pipefail
linux=$1
shift
archives=()
while [ "$1" != "--" ]; do archives+=("$1"); shift; done
shift
windows=("$@")
if [ ! -x "$linux" ]; then
  echo "skipped: no Linux updater at $linux to compare with (the debug preset builds it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
for archive in "${archives[@]}"; do
  [ -f "$archive" ] || { echo "skipped: $archive is absent"; continue; }
  name=$(basename "$archive")
  "$linux" --quiet --source "$archive" --history "$work/linux-$name.txt" >/dev/null
  "${windows[@]}" --quiet --source "Z:$archive" --history "Z:$work/windows-$name.txt" >/dev/null
  cmp "$work/linux-$name.txt" "$work/windows-$name.txt"
  echo "$name: the same $(wc -c <"$work/linux-$name.txt") bytes from both updaters"
done

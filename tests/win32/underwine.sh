#!/bin/bash
# Runs the Windows window tests under Wine on an X server of their own:
#   underwine.sh DPI WINDOW_MANAGER|none FOLDER TEST.exe PROGRAM.exe [test options...]
# The prefix is made afresh in FOLDER, with the screen at DPI dots per inch.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/../../testsupport/session.sh"
. "$here/../../cmake/wine-prefix.sh"
dpi=$1 wm=$2 folder=$3 test=$4 program=$5
shift 5

new_session
start_xvfb 1280x1024
[ "$wm" = none ] || start_window_manager "$wm"

mkdir -p "$folder"
wine_prefix_use "$folder"
trap 'wine_prefix_stop; end_session' EXIT
wine_prefix_make_at_dpi "$dpi"
wine_prefix_start
wine "$test" "$(winepath -w "$program")" "$@" </dev/null

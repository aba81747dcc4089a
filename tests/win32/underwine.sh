#!/bin/bash
# Runs the Windows window tests under Wine on an X server of their own:
#   underwine.sh DPI WINDOW_MANAGER|none BUILD_DIR FOLDER TEST.exe PROGRAM.exe [test options...]
# The prefix in FOLDER is a fresh copy of the build's prefix with the screen at DPI dots per inch.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/../../testsupport/session.sh"
. "$here/../../cmake/wine-prefix.sh"
dpi=$1 wm=$2 build=$3 folder=$4 test=$5 program=$6
shift 6

new_session
start_xvfb 1280x1024
[ "$wm" = none ] || start_window_manager "$wm"

mkdir -p "$folder"
wine_prefix_use "$build" "$folder"
trap 'wine_prefix_stop; end_session' EXIT
wine_prefix_fresh "$dpi"
wine_prefix_start
wine "$test" "$(winepath -w "$program")" "$@" </dev/null

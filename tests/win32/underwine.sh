#!/bin/bash
# Runs the Windows window tests under Wine on an X server of their own:
#   underwine.sh DPI WINDOW_MANAGER|none PREFIX TEST.exe PROGRAM.exe [test options...]
# PREFIX is made afresh: Wine's fonts, no crash dialog, the screen at DPI dots per inch.
set -euo pipefail
. "$(dirname "$0")/../../testsupport/session.sh"
dpi=$1 wm=$2 prefix=$3 test=$4 program=$5
shift 5

new_session
start_xvfb 1280x1024
if [ "$wm" != none ]; then
    "$wm" >"$work/wm.log" 2>&1 &
    started_pids+=($!)
fi

export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
end_wine() { wineserver -k 2>/dev/null || true; end_session; }
trap end_wine EXIT
rm -rf "$prefix"
mkdir -p "$prefix"
# The server and its services keep running after wineboot: their output must not hold ours.
wineserver -p
wine wineboot --init </dev/null >/dev/null 2>&1
cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wine "$test" "$(winepath -w "$program")" "$@" </dev/null

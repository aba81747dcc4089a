#!/usr/bin/env bash
# A program file named ".hidden" has an empty title by the title rule: its error box must carry
# an empty caption on the X server too (_NET_WM_NAME and WM_NAME), not Qt's application name.
# Usage: emptytitle.sh NODNOK CLOSEWINDOW
set -euo pipefail
nodnok=$1
closewindow=$2

source "$(dirname "$0")/../../testsupport/session.sh"
new_session
start_xvfb

cp "$nodnok" "$work/.hidden"
start_program "$work/.hidden"
window=$(main_window)
xdotool windowfocus --sync "$window"
xdotool key --delay 20 Tab Tab Tab Return
box=""
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n1 || true)
    [ -n "$box" ] && break
    sleep 0.05
done
[ -n "$box" ] || fail "no error box"
name=$(xprop -id "$box" _NET_WM_NAME WM_NAME)
[ "$name" = $'_NET_WM_NAME(UTF8_STRING) = \nWM_NAME(STRING) = ' ] ||
    fail "the box's caption is not empty: $name"
echo "the box's caption is empty"
xdotool key Return
"$closewindow" "$window"
expect_clean_exit

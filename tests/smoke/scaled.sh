#!/usr/bin/env bash
# Starts the built program under a window manager at a fractional scale of Qt's, where its
# sizes in the screen's pixels are rounded, and checks that its outer frame is centred on the
# screen and the error box's on the window's, and that the program ends cleanly when the window
# is closed with Alt+F4.
# Usage: scaled.sh NODNOK WINDOW-MANAGER SCALE
set -euo pipefail
nodnok=$1
wm=$2
scale=$3

source "$(dirname "$0")/../../testsupport/session.sh"
new_screen_session "$wm"
start_program env QT_SCALE_FACTOR="$scale" "$nodnok"
window=$(main_window)
wait_for_frame "$window"
sleep 0.3 # a window manager's or Qt's second thoughts about the place
expect_centred_on_screen "$window" "$screen_width" "$screen_height"
echo "frame $(frame "$window") centred at scale $scale"

xdotool windowfocus --sync "$window"
xdotool key --delay 20 Tab
xdotool type --delay 20 abc
xdotool key --delay 20 Tab Tab Return
box=$(shown_window '^nodnok$' 10)
[ -n "$box" ] || fail "no error box titled nodnok"
sleep 0.3
expect_centred_on "$box" "$window"
echo "box $(frame "$box") centred on the window"

xdotool key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^nodnok$' >/dev/null || break
    sleep 0.1
done
xdotool windowactivate --sync "$window" key alt+F4
expect_clean_exit
echo "closed cleanly"

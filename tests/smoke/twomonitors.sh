#!/usr/bin/env bash
# Starts the built program under a window manager on a desktop of two monitors side by side and
# checks that its outer frame is centred on the whole desktop, across both monitors, and that
# the program ends cleanly when the window is closed.
# Usage: twomonitors.sh NODNOK CLOSEWINDOW WINDOW-MANAGER
set -euo pipefail
nodnok=$1
closewindow=$2
wm=$3

source "$(dirname "$0")/../../testsupport/session.sh"
new_two_monitor_session "$wm"
start_program "$nodnok"
window=$(main_window)
wait_for_frame "$window"
# kwin and xfwm4 first put the frame wholly on the left monitor.
eventually expect_centred_on_screen "$window" "$screen_width" "$screen_height"
echo "frame $(frame "$window") centred on two monitors of 1280 x 1024"
"$closewindow" "$window"
expect_clean_exit
echo "closed cleanly"

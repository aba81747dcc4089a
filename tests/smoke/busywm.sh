#!/usr/bin/env bash
# Starts the built program while the window manager is busy (stopped for longer than the
# program waits for its answer about the frame, as at the start of a loaded session), and
# checks that once the window manager has shown the window, its outer frame is centred on the
# screen, and that the program ends cleanly when the window is closed.
# Usage: busywm.sh NODNOK CLOSEWINDOW WINDOW-MANAGER
set -euo pipefail
nodnok=$1
closewindow=$2
wm=$3

source "$(dirname "$0")/../../testsupport/session.sh"
new_screen_session "$wm"
sleep 0.5 # the window manager done with its probe window (i3 holds the server meanwhile)
kill -STOP "$wm_pid"
start_program "$nodnok"
# Once the window exists, the program waits half a second at most for an answer, then maps it:
# the window manager takes the request only after that. The window is found by its class, which
# reads the same in every locale.
for _ in $(seq 100); do
    timeout 5 xwininfo -root -tree | grep -q '("nodnok" "nodnok")' && break
    sleep 0.05
done
timeout 5 xwininfo -root -tree | grep -q '("nodnok" "nodnok")' || fail "the program made no window"
sleep 4 # busy for seconds after the program has mapped the window
kill -CONT "$wm_pid"
window=$(main_window)
wait_for_frame "$window"
eventually expect_centred_on_screen "$window" "$screen_width" "$screen_height"
echo "frame $(frame "$window") centred after $wm was busy"
"$closewindow" "$window" # kwin takes no keys once it has been stopped
expect_clean_exit
echo "closed cleanly"

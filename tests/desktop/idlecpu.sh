#!/usr/bin/env bash
# A text of megabytes pasted into a field: once it is in, the program, left alone with the field
# focused, takes next to no processor time (a blinking cursor must not lay the text out again
# and again), and the text is there whole. Prints the processor share it measured.
# Usage: idlecpu.sh NODNOK CLOSEWINDOW [CHARACTERS]   (default: 10 MB)
set -euo pipefail
nodnok=$1
closewindow=$2
characters=${3:-10000000}
window_seconds=3     # the span measured
most_percent=5       # a core's share allowed in it
settle_seconds=90    # time for the paste itself, which may take long under a sanitizer

source "$(dirname "$0")/../../testsupport/session.sh"
new_session
start_xvfb

start_program "$nodnok"
window=$(main_window)
xdotool windowfocus --sync "$window"

head -c "$characters" /dev/zero | tr '\0' 7 >"$work/text"
xclip -selection clipboard -loops 1 -i "$work/text" &
xclip_pid=$!
started_pids+=($xclip_pid)
xdotool key --window "$window" Tab ctrl+v
for _ in $(seq $((settle_seconds * 10))); do kill -0 "$xclip_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$xclip_pid" 2>/dev/null && fail "the paste was not taken within $settle_seconds s"

# Processor time of the program in clock ticks, user and system.
ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
# Windows of window_seconds follow one another until one is quiet (the paste itself is done by
# then) or the time is up.
hz=$(getconf CLK_TCK)
percent=""
deadline=$((SECONDS + settle_seconds))
while [ "$SECONDS" -lt "$deadline" ]; do
    before=$(ticks)
    sleep "$window_seconds"
    percent=$(( ($(ticks) - before) * 100 / (hz * window_seconds) ))
    [ "$percent" -lt "$most_percent" ] && break
done
echo "idle with $characters characters in the focused field: $percent % of a core"
[ "$percent" -lt "$most_percent" ] ||
    fail "the program stays busy while idle: $percent % of a core over $window_seconds s"

# The text is whole: selected and copied back out of the field.
xdotool key --window "$window" ctrl+a ctrl+c
copied=""
for _ in $(seq $((settle_seconds * 10))); do
    copied=$( (xclip -selection clipboard -o 2>/dev/null || true) | wc -c)
    [ "$copied" -eq "$characters" ] && break
    sleep 0.1
done
[ "$copied" -eq "$characters" ] || fail "the field holds $copied characters, not $characters"
echo "the field holds all $characters characters"

"$closewindow" "$window"
expect_clean_exit

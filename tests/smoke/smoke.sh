#!/usr/bin/env bash
# Starts the built program on its own Xvfb server and uses it as a person would: waits for its
# window, checks its size and that it is centred, chooses an option with the arrow keys, types
# two numbers, presses Ok with the keyboard, copies the result list through the clipboard,
# triggers and copies the error box, and closes the window, expecting a clean exit.
# Usage: smoke.sh NODNOK CLOSEWINDOW
set -euo pipefail
nodnok=$1
closewindow=$2
screen_width=1280
screen_height=1024

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

"$nodnok" 2>"$work/nodnok.log" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^НОД и НОК$' | head -n1)
[ -n "$window" ] || fail "no window titled НОД и НОК"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH x $HEIGHT" = "406 x 239" ] || fail "window is $WIDTH x $HEIGHT, not 406 x 239"
[ "$X,$Y" = "$(((screen_width - WIDTH) / 2)),$(((screen_height - HEIGHT) / 2))" ] ||
    fail "window at $X,$Y is not centred"
echo "window $WIDTH x $HEIGHT at $X,$Y"

keys() { xdotool key --delay 20 "$@"; }
clipboard() { timeout 5 xclip -o -selection clipboard; }
expect_clipboard() {
    local expected=$1 actual
    for _ in $(seq 50); do
        actual=$(clipboard 2>/dev/null; echo x)
        [ "$actual" = "${expected}x" ] && return 0
        sleep 0.1
    done
    fail "clipboard holds [${actual%x}], expected [$expected]"
}

xdotool windowfocus --sync "$window"
keys Down Down Down Tab
xdotool type --delay 20 12
keys Tab
xdotool type --delay 20 18
keys Tab Return Tab ctrl+a ctrl+c
expect_clipboard $'12 = 2^2 3^1 \n18 = 2^1 3^2 \nNOD=6\nNOK=36\n'
echo "results copied from the list"

keys shift+Tab shift+Tab ctrl+a
xdotool type --delay 20 abc
keys Tab Return
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^nodnok$' | head -n1)
[ -n "$box" ] || fail "no error box titled nodnok"
keys ctrl+c
rule=---------------------------
expect_clipboard "$rule
nodnok
$rule
'abc' is not a valid integer value.
$rule
OK   
$rule
"
keys Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^nodnok$' >/dev/null || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^nodnok$' >/dev/null && fail "the error box did not close"
echo "error box shown, copied and closed"

"$closewindow" "$window"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end when its window closed"
wait "$app_pid" && status=0 || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program exited with $status: $(cat "$work/nodnok.log")"
echo "closed cleanly"

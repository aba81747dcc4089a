#!/usr/bin/env bash
# A program file named ".hidden" has an empty title by the title rule: its error box must carry
# an empty caption on the X server too (_NET_WM_NAME and WM_NAME), not Qt's application name.
# Usage: emptytitle.sh NODNOK CLOSEWINDOW
set -euo pipefail
nodnok=$1
closewindow=$2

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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

cp "$nodnok" "$work/.hidden"
"$work/.hidden" 2>"$work/nodnok.log" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^НОД и НОК$' | head -n1)
[ -n "$window" ] || fail "no window titled НОД и НОК"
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
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid" && status=0 || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program exited with $status: $(cat "$work/nodnok.log")"

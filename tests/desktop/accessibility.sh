#!/usr/bin/env bash
# Runs the program on its own Xvfb server and session bus with the accessibility bridge on,
# and reads it through AT-SPI with accessibility.py, then closes the window.
# Usage: accessibility.sh NODNOK CLOSEWINDOW
set -euo pipefail
nodnok=$1
closewindow=$2
here=$(dirname "$0")

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (Debian: at-spi2-core, dbus)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (Debian: python3-pyatspi)"

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${NODNOK_OWN_BUS:-}" != 1 ]; then
    NODNOK_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$nodnok" 2>"$work/nodnok.log" &
app_pid=$!
timeout 60 /usr/bin/python3 "$here/accessibility.py" "$(basename "$nodnok")" ||
    fail "read through AT-SPI: see above; the program said: $(cat "$work/nodnok.log")"

window=$(xdotool search --onlyvisible --name '^НОД и НОК$' | head -n1)
"$closewindow" "$window"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid" && status=0 || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program exited with $status: $(cat "$work/nodnok.log")"
echo "read through AT-SPI, closed cleanly"

#!/usr/bin/env bash
# Starts sway headless (as an unprivileged user when run as root: sway refuses root) and runs
# the program and the Wayland window test there. A tiling compositor floats a window that
# declares one size only: the main window and the error box must float at their own sizes,
# whatever the window test asks (maximise included), never tiled into the screen.
# Usage: sway.sh NODNOK WAYLAND-TEST
set -euo pipefail
nodnok=$1
wayland_test=$2

source "$(dirname "$0")/../../testsupport/session.sh"
command -v sway >/dev/null || fail "sway is not installed (Debian: sway)"
require_qt_wayland
new_session

# The compositor's folder must be its user's own; the scratch folder is only passed through.
chmod 711 "$work"
runtime="$work/runtime"
mkdir -m 700 "$runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    user=nodnok-sway
    id -u "$user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
    chown "$user" "$runtime"
    as_user=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups)
fi
# No bar, no background, no terminal: an empty configuration.
: >"$work/sway.config"
chmod 644 "$work/sway.config"
"${as_user[@]}" env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
started_pids+=($!)
for _ in $(seq 100); do
    compgen -G "$runtime/sway-ipc.*.sock" >/dev/null && compgen -G "$runtime/wayland-*[0-9]" >/dev/null && break
    sleep 0.05
done
SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock" | head -n1) ||
    fail "sway did not start: $(tail -5 "$work/sway.log")"
socket=$(compgen -G "$runtime/wayland-*[0-9]" | head -n1)
export SWAYSOCK XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="${socket##*/}" QT_QPA_PLATFORM=wayland
unset DISPLAY

# How sway holds the window titled $1: "floating_con WIDTH HEIGHT" (its surface's size), "con
# WIDTH HEIGHT" when tiled, nothing while there is none.
held_as() {
    swaymsg -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def nodes(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield child
        yield from nodes(child)
for node in nodes(json.load(sys.stdin)):
    if node.get("name") == sys.argv[1] and node["type"] in ("con", "floating_con"):
        print(node["type"], node["geometry"]["width"], node["geometry"]["height"])
        break
' "$1" || true
}

start_program "$nodnok"
held=""
for _ in $(seq 200); do
    held=$(held_as "НОД и НОК")
    [ -n "$held" ] && break
    sleep 0.05
done
[ "$held" = "floating_con 406 239" ] || fail "sway holds the window as: ${held:-nothing}"
echo "sway floats the window at its size: $held"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""

# While the window test runs, what sway holds is noted every 50 ms; the box is titled after the
# test program's file.
box_title=$(basename "$wayland_test")
(
    while :; do
        echo "window $(held_as "НОД и НОК")"
        echo "box $(held_as "$box_title")"
        sleep 0.05
    done
) >"$work/held.log" 2>&1 &
started_pids+=($!)
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
    timeout 60 "$wayland_test" -maxwarnings 0 >"$work/test.log" 2>&1 ||
    fail "the Wayland window test failed under sway: $(tail -30 "$work/test.log")"
grep -E '^(PASS|Totals)' "$work/test.log"
window_sightings=$(grep -c '^window [a-z]' "$work/held.log" || true)
box_sightings=$(grep -c '^box [a-z]' "$work/held.log" || true)
[ "$window_sightings" -gt 0 ] && [ "$box_sightings" -gt 0 ] ||
    fail "sway was not seen holding the window ($window_sightings) and the box ($box_sightings)"
! grep -E '^window [a-z]' "$work/held.log" | grep -vx 'window floating_con 406 239' ||
    fail "the window was not floating at its size all along"
! grep -E '^box [a-z]' "$work/held.log" | grep -v '^box floating_con ' ||
    fail "the box was not floating all along"
[ "$(grep -E '^box [a-z]' "$work/held.log" | sort -u | wc -l)" -eq 1 ] ||
    fail "the box changed size: $(grep -E '^box [a-z]' "$work/held.log" | sort -u | tr '\n' ' ')"
echo "the window ($window_sightings sightings) and the box ($box_sightings) float at their sizes"

#!/usr/bin/env bash
# Starts sway headless (as an unprivileged user when run as root: sway refuses root) and runs
# the program and the Wayland window test there. A tiling compositor floats a window that
# declares one size only: the main window and the error box must float at their own sizes,
# whatever the window test asks (maximise included), never tiled into the screen.
# Usage: sway.sh NODNOK WAYLAND-TEST
set -euo pipefail
nodnok=$1
wayland_test=$2

here=$(dirname "$0")
source "$here/../../testsupport/session.sh"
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

# Notes in FILE how sway holds the window and the box (tests/desktop/swayheld.py) until
# stop_noting, from the moment it is listening; the box is titled after the test program's file.
box_title=$(basename "$wayland_test")
note_held() {
    /usr/bin/python3 "$here/swayheld.py" "$SWAYSOCK" "window=НОД и НОК" "box=$box_title" \
        >"$1" 2>&1 &
    noting_pid=$!
    started_pids+=("$noting_pid")
    for _ in $(seq 200); do grep -qx ready "$1" && return 0; sleep 0.05; done
    fail "sway's windows could not be watched: $(cat "$1")"
}
stop_noting() {
    kill "$noting_pid"
    wait "$noting_pid" 2>/dev/null || true
}

note_held "$work/program.log"
start_program "$nodnok"
held=""
for _ in $(seq 200); do
    held=$(grep -m1 '^window ' "$work/program.log" | cut -d' ' -f2- || true)
    [ -n "$held" ] && break
    sleep 0.05
done
[ "$held" = "floating_con 406 239" ] || fail "sway holds the window as: ${held:-nothing}"
echo "sway floats the window at its size: $held"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
stop_noting

# While the window test runs, what sway holds is noted all along.
note_held "$work/held.log"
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

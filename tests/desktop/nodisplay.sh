#!/usr/bin/env bash
# Without a display to open, the program says why in one line and exits with status 1 (Qt
# itself would abort); with a dead X display and a Wayland compositor it comes up on Wayland.
# Usage: nodisplay.sh NODNOK
set -euo pipefail
nodnok=$1

source "$(dirname "$0")/../../testsupport/session.sh"
require_qt_wayland
new_session

# A display number with no X server behind it, and a runtime folder with no compositor in it.
dead_display=99
while [ -e "/tmp/.X11-unix/X$dead_display" ] || [ -e "/tmp/.X$dead_display-lock" ]; do
    dead_display=$((dead_display + 1))
done
dead_display=":$dead_display"
mkdir -m 700 "$work/empty-runtime"

# Each case: the environment of the program, then the reason its line must give.
cases=(
    "-u DISPLAY -u WAYLAND_DISPLAY"
    "neither DISPLAY nor WAYLAND_DISPLAY is set"
    "-u WAYLAND_DISPLAY DISPLAY=$dead_display"
    "no X server at DISPLAY=$dead_display and WAYLAND_DISPLAY is not set"
    "-u DISPLAY WAYLAND_DISPLAY=nobody-here"
    "DISPLAY is not set and no Wayland compositor at WAYLAND_DISPLAY=nobody-here"
    "DISPLAY=$dead_display WAYLAND_DISPLAY=nobody-here"
    "no X server at DISPLAY=$dead_display and no Wayland compositor at WAYLAND_DISPLAY=nobody-here"
    "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb"
    "Qt's platform QT_QPA_PLATFORM=xcb did not start"
)
for ((index = 0; index < ${#cases[@]}; index += 2)); do
    environment=${cases[index]}
    expected="nodnok: cannot open a display: ${cases[index + 1]}"
    status=0
    # shellcheck disable=SC2086 # the environment is split into env's arguments on purpose
    output=$(env -u QT_QPA_PLATFORM $environment XDG_RUNTIME_DIR="$work/empty-runtime" \
        timeout 20 "$nodnok" 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "[$environment] exit status $status, not 1: $output"
    [ "$output" = "$expected" ] || fail "[$environment] said: $output"
    echo "[$environment] $output"
done

start_weston
WAYLAND_DISPLAY="$wayland_socket" DISPLAY="$dead_display" WAYLAND_DEBUG=1 \
    start_program env -u QT_QPA_PLATFORM "$nodnok"
for _ in $(seq 200); do grep -q 'attach(wl_buffer' "$work/nodnok.log" && break; sleep 0.05; done
grep -q 'set_title("НОД и НОК")' "$work/nodnok.log" && grep -q 'attach(wl_buffer' "$work/nodnok.log" ||
    fail "no window drawn on Wayland: $(grep -v '^\[' "$work/nodnok.log" | tail -5)"
sleep 0.3
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(tail -5 "$work/nodnok.log")"
echo "with DISPLAY=$dead_display dead, the window is shown on Wayland"

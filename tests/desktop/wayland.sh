#!/usr/bin/env bash
# Starts Weston headless on a fresh socket and runs the program there as a native Wayland
# client: the program itself must come up, show its window under the desktop entry's id, tell
# the compositor one size for it as both its smallest and largest, and keep running; the
# Wayland window test then asks the compositor to maximise the window and the box and closes
# them, expecting a clean exit.
# Usage: wayland.sh NODNOK WAYLAND-TEST
set -euo pipefail
nodnok=$1
wayland_test=$2

source "$(dirname "$0")/../../testsupport/session.sh"
require_qt_wayland

# Whether the protocol log LOG (WAYLAND_DEBUG) has a toplevel other than the main window's (the
# one titled НОД и НОК, while it lives) name the main window's as its parent. libwayland 1.21
# writes an object as interface@id, 1.23 as interface#id; both are read as the object's id.
box_attached_to_window() {
    sed -E 's/(xdg_toplevel)[@#]([0-9]+)/\1 \2 /g' "$1" | awk '
        / -> xdg_toplevel [0-9]+ \.set_title\("НОД и НОК"\)/ { main = request_object() }
        / -> xdg_toplevel [0-9]+ \.destroy\(\)/ { if (request_object() == main) main = "" }
        / -> xdg_toplevel [0-9]+ \.set_parent\(xdg_toplevel [0-9]+ \)/ {
            parent = $0
            sub(/.*set_parent\(xdg_toplevel /, "", parent)
            sub(/ .*/, "", parent)
            if (main != "" && parent == main && request_object() != main) found = 1
        }
        function request_object(text) {
            text = $0
            sub(/.* -> xdg_toplevel /, "", text)
            sub(/ .*/, "", text)
            return text
        }
        END { exit !found }'
}

new_session
start_weston
export WAYLAND_DISPLAY="$wayland_socket" QT_QPA_PLATFORM=wayland
unset DISPLAY

WAYLAND_DEBUG=1 start_program "$nodnok"
for _ in $(seq 200); do grep -q 'attach(wl_buffer' "$work/nodnok.log" && break; sleep 0.05; done
grep -q 'set_app_id("io.github.nodnok.Nodnok")' "$work/nodnok.log" ||
    fail "no app id io.github.nodnok.Nodnok: $(grep -m3 set_app_id "$work/nodnok.log")"
grep -q 'set_title("НОД и НОК")' "$work/nodnok.log" || fail "no window titled НОД и НОК"
grep -q 'attach(wl_buffer' "$work/nodnok.log" || fail "the window was never drawn"
min_size=$(grep -o 'set_min_size([0-9, ]*)' "$work/nodnok.log" | tail -n1 | tr -dc '0-9,')
max_size=$(grep -o 'set_max_size([0-9, ]*)' "$work/nodnok.log" | tail -n1 | tr -dc '0-9,')
[ -n "$min_size" ] && [ "$max_size" = "$min_size" ] && [ "$max_size" != "0,0" ] ||
    fail "the compositor is told a smallest size of $min_size and a largest of $max_size"
sleep 0.3
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(tail -5 "$work/nodnok.log")"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "the program shows its window natively, under its desktop entry's id, of one size ($max_size)"

# Under AddressSanitizer: Mesa's EGL driver, loaded by Qt's Wayland platform, keeps memory
# until exit that only a full stack walk traces back to it (tests/lsan.supp).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
    WAYLAND_DEBUG=1 timeout 60 "$wayland_test" -maxwarnings 0 >"$work/test.log" 2>&1 ||
    fail "the Wayland window test failed: $(grep -v "^\[" "$work/test.log" | tail -30)"
grep -q "set_maximized" "$work/test.log" || fail "no maximise request reached the compositor"
box_attached_to_window "$work/test.log" ||
    fail "the box was not attached to the window: $(grep -a -m3 'set_parent(' "$work/test.log")"
grep -v '^\[' "$work/test.log" | grep -E '^(PASS|Totals)'

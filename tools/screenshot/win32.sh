#!/bin/bash
# Pictures of the Windows program under Wine, to look at: the window after a typical Ok and the
# error box over it, at DPI dots per inch, under openbox.
#   win32.sh DPI BUILD_DIR OUTPUT_DIR    (BUILD_DIR: a windows64 or windows32 build)
# Writes OUTPUT_DIR/window-DPI.png and OUTPUT_DIR/errorbox-DPI.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/testsupport/session.sh"
. "$root/cmake/wine-prefix.sh"
dpi=$1 build=$(readlink -f "$2") out=$(readlink -f "$3")
mkdir -p "$out"

new_session
start_xvfb 1280x1024
start_window_manager openbox
wine_prefix_use "$build" "$work"
trap 'wine_prefix_stop; end_session' EXIT
wine_prefix_fresh "$dpi"
wine_prefix_start
start_program wine "$build/app/nodnok.exe"
window=$(main_window)
xdotool windowfocus --sync "$window"

# The frame and a margin round it, on the root window.
picture() {
    local x y w h
    eval "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/\1=/p')"
    x=$((X - 40)) y=$((Y - 60)) w=$((WIDTH + 80)) h=$((HEIGHT + 100))
    import -window root -crop "${w}x${h}+$((x < 0 ? 0 : x))+$((y < 0 ? 0 : y))" "$2"
}
# Wine paints through X a moment after the change; the picture waits for it.
settle() { sleep 0.5; }

# "НОД + НОК", 12 and 18, Ok by Enter.
xdotool key --window "$window" Down Down Down Tab
xdotool type --window "$window" 12
xdotool key --window "$window" Tab
xdotool type --window "$window" 18
xdotool key --window "$window" Tab Return
settle
picture "$window" "$out/window-$dpi.png"

# "18x" in the second field: the box, the lines of the first number kept.
xdotool key --window "$window" shift+Tab
xdotool type --window "$window" x
xdotool key --window "$window" Tab Return
timeout 10 xdotool search --sync --onlyvisible --name '^nodnok$' >/dev/null
settle
picture "$window" "$out/errorbox-$dpi.png"
xdotool key Return # the box has the focus

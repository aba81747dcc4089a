#!/usr/bin/env bash
# Starts the built program on its own Xvfb server, optionally under a window manager, and uses
# it as a person would: waits for its window, checks its size, that its outer frame is centred,
# that it has icons from 16 to 256 pixels and its title for its icon name, chooses an option with
# the arrow keys, types two numbers, presses Ok with the keyboard, copies the result list
# through the clipboard, triggers and copies the error box, and closes the window, expecting a
# clean exit. The program is given Qt's command-line options, which it must ignore, and runs in
# the C locale. Under a window manager it also checks that the window cannot be resized (hints
# and a resize request), that full-screen, maximised and resized states are refused and leave
# the window where it was, that a tool's move puts it where asked, that the box is transient for
# the window, modal, stacked above it, centred on it and not minimised alone, and closes the
# window with Alt+F4.
# Usage: smoke.sh NODNOK CLOSEWINDOW [WINDOW-MANAGER]
set -euo pipefail
nodnok=$1
closewindow=$2
wm=${3:-}

source "$(dirname "$0")/../../testsupport/session.sh"
new_screen_session "$wm"

echo '* { background: red; }' >"$work/style.qss"
# In the C locale, whose legacy window name must still read as the title in any locale.
start_program env LC_ALL=C LANG=C "$nodnok" -qwindowtitle Other -qwindowgeometry 300x200+10+10 -reverse \
    -stylesheet "$work/style.qss" -platform offscreen -title Other -geometry 300x200+10+10
window=$(main_window)

expect_centred() {
    expect_centred_on_screen "$window" "$screen_width" "$screen_height"
    echo "frame $(frame "$window"), extents $(extents "$window")"
}
# The size, given a moment to come back after a window manager's change.
expect_client_size() {
    local size
    for _ in $(seq 40); do
        size=$(client "$window" | cut -d' ' -f3-)
        [ "$size" = "406 239" ] && return 0
        sleep 0.05
    done
    fail "window is $size, not 406 239"
}

if [ -n "$wm" ]; then
    wait_for_frame "$window"
fi
expect_client_size
eventually expect_centred
# The icon's sizes up to 64 pixels come with the window, the larger ones once it has been drawn.
for _ in $(seq 40); do
    icons=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
    grep -q '(256 x 256)' <<<"$icons" && break
    sleep 0.05
done
for size in 16 24 32 48 64 128 256; do
    grep -q "($size x $size)" <<<"$icons" || fail "no $size x $size window icon among" $icons
done
# The title is the icon name too, for task bars that show icon names, the legacy one in the
# legacy name's form (read here in a UTF-8 locale).
for name in "_NET_WM_ICON_NAME(UTF8_STRING)" "WM_ICON_NAME(COMPOUND_TEXT)"; do
    icon_name=$(LC_ALL=C.UTF-8 xprop -id "$window" "${name%(*}")
    [ "$icon_name" = "$name = \"НОД и НОК\"" ] || fail "the icon name is not the title: $icon_name"
done
echo "icon name: the title"

if [ -n "$wm" ]; then
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q 'minimum size: 406 by 239' <<<"$hints" && grep -q 'maximum size: 406 by 239' <<<"$hints" ||
        fail "size hints are not fixed: $hints"
    # _MOTIF_WM_HINTS functions: move, minimise and close, neither resize (2) nor maximise (16).
    motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.* = //p')
    functions=$(cut -d, -f2 <<<"$motif")
    [ $((functions & 2)) -eq 0 ] && [ $((functions & 16)) -eq 0 ] && [ $((functions & 4)) -ne 0 ] ||
        fail "Motif hints allow more than moving, minimising and closing: $motif"
    allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    grep -Eq 'ACTION_(RESIZE|MAXIMIZE)' <<<"$allowed" && fail "$wm offers to resize: $allowed"
    xdotool windowsize "$window" 600 400
    sleep 0.3
    expect_client_size
    expect_centred
    echo "fixed size: hints $motif, a resize request is undone"

    # What a user's keys or other programs ask of the window manager; each is refused, and the
    # window is back at its size where it was, not at the screen's corner.
    requests=(
        "wmctrl -i -r $window -b add,fullscreen"
        "wmctrl -i -r $window -b add,maximized_vert,maximized_horz"
        "xdotool windowsize $window 600 400"
    )
    case $wm in
    icewm) requests+=("xdotool windowactivate --sync $window key alt+F11") ;;  # full screen
    fluxbox) requests+=("xdotool windowactivate --sync $window key alt+F10") ;; # maximise
    esac
    # Each twice in a row: a state asked for again is refused again.
    for request in "${requests[@]}"; do
        for attempt in first second; do
            before=$(client "$window")
            $request
            sleep 0.3
            for _ in $(seq 40); do [ "$(client "$window")" = "$before" ] && break; sleep 0.05; done
            [ "$(client "$window")" = "$before" ] ||
                fail "after $request ($attempt time) the window is at $(client "$window")," \
                    "not at $before"
            xprop -id "$window" _NET_WM_STATE | grep -Eq 'FULLSCREEN|MAXIMIZED' &&
                fail "after $request ($attempt time) the window is" \
                    "$(xprop -id "$window" _NET_WM_STATE)"
        done
    done
    expect_centred
    echo "full screen, maximised and resized: refused, the window back where it was"

    # Once placed, the window goes where a tool moves it: its frame's top-left corner at the
    # position asked for. i3 puts the client area there, whatever the gravity; fluxbox 1.3.5
    # (Debian 12) takes a size of -1 for a client as high as the frame, a resize that is undone
    # with the window back where it was, so it is given the window's size.
    size=-1,-1
    [ "$wm" = fluxbox ] && size=406,239
    for position in 100,100 300,200; do
        wmctrl -i -r "$window" -e "0,$position,$size"
        for _ in $(seq 40); do
            case $wm in
            i3) at=$(client "$window") ;;
            *) at=$(frame "$window") ;;
            esac
            [ "$(cut -d' ' -f1-2 <<<"$at")" = "${position/,/ }" ] && break
            sleep 0.05
        done
        [ "$(cut -d' ' -f1-2 <<<"$at")" = "${position/,/ }" ] ||
            fail "moved to $position, the window is at $at (frame $(frame "$window"))"
    done
    echo "moved where asked"
fi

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
box=$(shown_window '^nodnok$' 10)
[ -n "$box" ] || fail "no error box titled nodnok"

if [ -n "$wm" ]; then
    transient=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
    [ $((transient)) -eq $((window)) ] || fail "the box is transient for $transient, not $window"
    xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the box is not modal"
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ,)
    order=""
    for id in $stacking; do
        [ $((id)) -eq $((window)) ] && order+=W
        [ $((id)) -eq $((box)) ] && order+=B
    done
    [ "$order" = WB ] || fail "stacking from bottom to top is $order, not the window below the box"
    eventually expect_centred_on "$box" "$window"
    xdotool windowminimize "$box"
    sleep 0.3
    mapped() { xwininfo -id "$1" | grep -q IsViewable && echo shown || echo hidden; }
    for _ in $(seq 40); do
        [ "$(mapped "$box")" = "$(mapped "$window")" ] && break
        sleep 0.05
    done
    [ "$(mapped "$box")" = "$(mapped "$window")" ] ||
        fail "minimising the box left the window $(mapped "$window") and the box $(mapped "$box")"
    xdotool windowactivate --sync "$box"
    sleep 0.2
    [ "$(mapped "$box")" = shown ] || fail "the box did not come back"
    echo "box transient for the window, modal, above it, minimised only with it"
fi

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

if [ -n "$wm" ]; then
    xdotool windowactivate --sync "$window"
    keys alt+F4
else
    "$closewindow" "$window"
fi
expect_clean_exit
echo "closed cleanly"

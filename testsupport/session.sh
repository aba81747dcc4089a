# Shell helpers for the scripts that run the program on an X server of their own: a scratch
# folder and the processes to end on exit, a fresh Xvfb, the main window, and the program's
# clean end. Source it from a script that runs under `set -euo pipefail`.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Makes the scratch folder $work; on exit ends the program and every process started through
# started_pids (last first, each waited for) and removes the folder.
new_session() {
    work=$(mktemp -d)
    app_pid=""
    started_pids=()
    trap end_session EXIT
}
end_session() {
    local index
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    for ((index = ${#started_pids[@]} - 1; index >= 0; index--)); do
        end_process "${started_pids[index]}"
    done
    rm -rf "$work"
}
# Ends the child process PID: asks it to end, and kills it after 5 seconds if it has not (fluxbox
# can deadlock in its own handler of the request).
end_process() {
    local pid=$1 state
    kill "$pid" 2>/dev/null || true
    kill -CONT "$pid" 2>/dev/null || true # a stopped one ends too
    for _ in $(seq 50); do
        state=$(ps -o stat= -p "$pid" 2>/dev/null) || break
        [[ $state == Z* ]] && break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Starts Xvfb on a free display of WIDTHxHEIGHT (default 1280x1024) and exports DISPLAY; the
# program is then to use it, whatever QT_QPA_PLATFORM said. The server never resets: by default
# it resets when its last client leaves, and drops a client still connecting then (a window
# manager started while a probe comes and goes fails with "cannot open display"). Words after
# the size go before the server's command (taskset -c N, to pin it).
start_xvfb() {
    local size=${1:-1280x1024}
    shift || true
    "$@" Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
        3>"$work/display" 2>"$work/xvfb.log" &
    use_display Xvfb "$work/display" "$work/xvfb.log"
}
# Usage: use_display NAME FILE LOG, right after starting the X server NAME in the background
# with its display number to be written into FILE. Waits for the number (failing with the
# server's LOG after 10 seconds without it), exports DISPLAY for it and sees that the program
# uses it; the server is ended with the session.
use_display() {
    started_pids+=($!)
    for _ in $(seq 100); do [ -s "$2" ] && break; sleep 0.1; done
    [ -s "$2" ] || fail "$1 did not start: $(cat "$3")"
    DISPLAY=":$(head -n1 "$2")"
    export DISPLAY
    unset QT_QPA_PLATFORM
}

# Starts a session bus of its own, ended with the session, and sets session_bus to its address.
start_session_bus() {
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid" \
        2>"$work/bus.log" || fail "no session bus: $(cat "$work/bus.log")"
    started_pids+=("$(cat "$work/bus.pid")")
    session_bus=$(head -n1 "$work/bus")
}

# A scratch session on its own 1280 x 1024 Xvfb, under the window manager $1 where one is given;
# screen_width and screen_height hold the screen's size for the checks of where windows stand.
new_screen_session() {
    screen_width=1280
    screen_height=1024
    new_session
    start_xvfb "${screen_width}x${screen_height}"
    [ -z "${1:-}" ] || start_window_manager "$1"
}

# A scratch session on a desktop of two 1280 x 1024 monitors side by side, under the window
# manager $1: Xephyr's two screens joined by Xinerama into one 2560 x 1024 screen, shown on an
# Xvfb of that size; screen_width and screen_height hold the whole desktop's size.
new_two_monitor_session() {
    screen_width=2560
    screen_height=1024
    new_session
    start_xvfb "${screen_width}x${screen_height}"
    command -v Xephyr >/dev/null || fail "Xephyr is not installed (Debian: xserver-xephyr)"
    Xephyr -displayfd 3 +xinerama -screen 1280x1024 -screen 1280x1024 -nolisten tcp -noreset \
        3>"$work/monitors" 2>"$work/xephyr.log" &
    use_display Xephyr "$work/monitors" "$work/xephyr.log"
    start_window_manager "$1"
}

# Starts the window manager WM on the display, sets wm_pid, and waits until it manages windows.
# kwin and xfwm4 (its settings daemon) get a session bus of their own, ended with the session
# (one that dbus-run-session starts outlives it when it is killed), and kwin 6 the daemon of its
# shortcuts (Alt+F4), which a Plasma session starts and kwin 5 has built in; i3 is given a
# configuration of its own (without one it asks the user), in which Alt+F4 closes a window as
# elsewhere. Each keeps its settings in the scratch folder, not in the user's home.
start_window_manager() {
    local wm=$1 shortcuts
    command -v "$wm" >/dev/null || fail "the window manager $wm is not installed"
    mkdir -p "$work/home"
    case $wm in
    kwin_x11)
        start_session_bus
        for shortcuts in /usr/lib/*/libexec/kglobalacceld; do
            [ -x "$shortcuts" ] || continue
            HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
                DBUS_SESSION_BUS_ADDRESS="$session_bus" "$shortcuts" >"$work/shortcuts.log" 2>&1 &
            started_pids+=($!)
        done
        set -- env DBUS_SESSION_BUS_ADDRESS="$session_bus" kwin_x11 --replace
        ;;
    xfwm4)
        start_session_bus
        set -- env DBUS_SESSION_BUS_ADDRESS="$session_bus" xfwm4 --compositor=off
        ;;
    i3)
        printf '# i3 config file (v4)\nbindsym Mod1+F4 kill\n' >"$work/i3.config"
        set -- i3 -c "$work/i3.config"
        ;;
    fluxbox)
        # No wallpaper: its setter fails here and shows a message that takes the focus.
        mkdir -p "$work/home/.fluxbox"
        echo 'background: none' >"$work/home/.fluxbox/overlay"
        set -- fluxbox
        ;;
    *) set -- "$wm" ;;
    esac
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$@" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    started_pids+=("$wm_pid")
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
        fail "$wm did not start: $(cat "$work/wm.log")"
    wait_until_managing "$wm"
}

# Waits until the window manager WM manages new windows. One may take the screen well before
# its event loop runs (openbox loads its theme and menus in between) and lose a window mapped
# meanwhile: a probe window is shown until the window manager has given it a state, then closed,
# and waited for until the window manager has let it go (its frame destroyed, the focus given
# back), so that nothing of it is left to disturb what comes after.
wait_until_managing() {
    local probe window
    for _ in $(seq 20); do
        xmessage -name nodnok-probe -geometry +0+0 probe >/dev/null 2>&1 &
        probe=$!
        window=""
        for _ in $(seq 20); do
            window=$(xwininfo -root -tree 2>/dev/null | awk '/\("nodnok-probe" / && !n++ { print $1 }' || true)
            [ -n "$window" ] && xprop -id "$window" WM_STATE 2>/dev/null | grep -q Normal && break
            window=""
            sleep 0.05
        done
        end_process "$probe"
        if [ -n "$window" ]; then
            for _ in $(seq 100); do
                managed "$window" || return 0
                sleep 0.02
            done
            fail "$1 keeps a closed window: $(cat "$work/wm.log")"
        fi
    done
    fail "$1 does not manage windows: $(cat "$work/wm.log")"
}
# Whether the window manager lists the window among those it manages.
managed() {
    xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -Eq "[ ,]$(printf '0x%x' "$1")(,|\$)"
}

# Fails unless Qt's Wayland platform is installed.
require_qt_wayland() {
    local plugins
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
    [ -e "$plugins/platforms/libqwayland-generic.so" ] ||
        fail "Qt's Wayland platform is not installed (Debian: qt6-wayland)"
}

# Starts Weston headless on a fresh socket in a fresh XDG_RUNTIME_DIR and sets
# wayland_socket; WAYLAND_DISPLAY is left to the caller.
start_weston() {
    command -v weston >/dev/null || fail "weston is not installed (Debian: weston)"
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    wayland_socket="nodnok-$$-$RANDOM"
    weston --backend=headless-backend.so --socket="$wayland_socket" --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    started_pids+=($!)
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$wayland_socket" ] && break; sleep 0.05; done
    [ -S "$XDG_RUNTIME_DIR/$wayland_socket" ] || fail "weston did not start: $(cat "$work/weston.log")"
}

# The frame's extents, "left right top bottom", as the window manager reports them (empty if
# it reports none).
extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,; }
# The client area of a window on the screen: LEFT TOP WIDTH HEIGHT.
client() {
    xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /Width/ { w = $2 } /Height/ { h = $2 } END { print x + 0, y + 0, w + 0, h + 0 }'
}
# The window manager's frame window around a client: its ancestor that is a child of the root.
frame_window() {
    local id=$1 parent root
    root=$(xwininfo -root | awk '/Window id/ { print $4 }')
    while parent=$(xwininfo -children -id "$id" | awk '/Parent window id/ { print $4 }') &&
        [ $((parent)) -ne $((root)) ]; do
        id=$parent
    done
    echo "$id"
}
# The outer frame of a window: LEFT TOP WIDTH HEIGHT, from the extents the window manager
# reports, else from its frame window.
frame() {
    local left right top bottom x y width height
    read -r left right top bottom <<<"$(extents "$1")"
    [ -n "$left" ] || { client "$(frame_window "$1")"; return; }
    read -r x y width height <<<"$(client "$1")"
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}
# Waits up to 2.5 seconds for the window manager to put its frame around the window; fails
# without one.
wait_for_frame() {
    for _ in $(seq 50); do
        [ "$(frame "$1")" != "$(client "$1")" ] && return 0
        sleep 0.05
    done
    fail "the window manager put no frame around the window"
}
# Fails unless the outer frame of window WINDOW is centred on a screen of WIDTH x HEIGHT.
expect_centred_on_screen() {
    local left top width height
    read -r left top width height <<<"$(frame "$1")"
    [ "$left" -eq $((($2 - width) / 2)) ] && [ "$top" -eq $((($3 - height) / 2)) ] ||
        fail "frame $width x $height at $left,$top is not centred on $2 x $3"
}
# Runs the check COMMAND ARGS... until it passes, for a second at most, and fails as it does
# after that: the program moves a frame that the window manager misplaced once it has framed it.
eventually() {
    for _ in $(seq 20); do
        ("$@") 2>/dev/null && return 0
        sleep 0.05
    done
    "$@"
}
# Fails unless the outer frame of window INNER is centred on that of OUTER.
expect_centred_on() {
    local inner_left inner_top inner_width inner_height outer_left outer_top outer_width outer_height
    read -r inner_left inner_top inner_width inner_height <<<"$(frame "$1")"
    read -r outer_left outer_top outer_width outer_height <<<"$(frame "$2")"
    [ "$inner_left" -eq $((outer_left + (outer_width - inner_width) / 2)) ] &&
        [ "$inner_top" -eq $((outer_top + (outer_height - inner_height) / 2)) ] ||
        fail "$inner_width x $inner_height at $inner_left,$inner_top is not centred on" \
            "$outer_width x $outer_height at $outer_left,$outer_top"
}

# Runs the command in the background with its output in $work/nodnok.log; sets app_pid.
start_program() {
    "$@" >"$work/nodnok.log" 2>&1 &
    app_pid=$!
}

# The id of the first shown window whose title matches the pattern, once there is one; empty
# after SECONDS without it. The search is made again until it finds the window: xdotool ends at
# the X error it gets when a window it walks past is destroyed meanwhile (a short-lived window of
# the window manager's, as under kwin).
shown_window() {
    local window="" deadline=$((SECONDS + $2))
    while [ -z "$window" ] && [ "$SECONDS" -lt "$deadline" ]; do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$window" ] || sleep 0.05
    done
    echo "$window"
}

# The id of the main window, once it is shown; fails after 20 seconds without it.
main_window() {
    local window
    window=$(shown_window '^НОД и НОК$' 20)
    [ -n "$window" ] || fail "no window titled НОД и НОК: $(cat "$work/nodnok.log")"
    echo "$window"
}

# Waits up to 10 seconds for the program to end after its window was closed, and expects it to
# exit with status 0.
expect_clean_exit() {
    local status=0
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end when its window closed"
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "the program exited with $status: $(cat "$work/nodnok.log")"
}

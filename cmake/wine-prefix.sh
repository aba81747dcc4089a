# Wine for the programs of one build folder, sourced by wine-run.sh and scripts/windows.sh (POSIX
# sh). The prefix lives in the build folder (wineprefix/), never in the user's ~/.wine.
#   wine_prefix_use BUILD_DIR  exports WINEPREFIX and the settings every run shares
#   wine_prefix_start [always] makes the prefix on first use, then starts the server and its
#                              services with their output on /dev/null; "always": the server
#                              stays until wine_prefix_stop
#   wine_prefix_stop           ends the server and every program of the prefix

wine_prefix_use() {
    WINEPREFIX=$(readlink -f "$1")/wineprefix
    WINEDEBUG=-all
    # No Mono or Gecko to install, and no menu entries or file types written into the user's
    # desktop for what an installer adds to the Start menu.
    WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
    export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
    # Wine writes the prefix's file names in the locale's character set; the C locale of a bare
    # machine cannot hold the Cyrillic name of the Start-menu entry.
    [ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
}

# The first boot, the fonts Wine ships (without them every face falls back to one with another
# text height) and no crash dialog, which would wait for a click that never comes.
wine_prefix_make() {
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wine wineboot --init </dev/null >/dev/null 2>&1
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        </dev/null >/dev/null 2>&1
    touch "$WINEPREFIX/.made"
}

# A fresh prefix whose screen has $1 dots per inch.
wine_prefix_make_at_dpi() {
    wine_prefix_make
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        </dev/null >/dev/null 2>&1
}

# A server that a test program starts would start the services with that program's output as
# theirs, and whoever waits for the end of that output (ctest) would wait for them too. The server
# stays ten seconds after its last program, or always; wine_prefix_stop ends it at once. A whole
# test run keeps it always: a program starting just as the server leaves loses its connection.
# The lock is held on descriptor 9, which the server and the services must not inherit: they
# would hold it for as long as they run.
wine_prefix_start() {
    wine_persistence=-p10
    [ "${1:-}" = always ] && wine_persistence=-p
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [ -f "$WINEPREFIX/.made" ] || wine_prefix_make 9>&-
        if wineserver "$wine_persistence" </dev/null >/dev/null 2>&1 9>&-; then
            wine wineboot </dev/null >/dev/null 2>&1 9>&-
        fi
    ) 9>"$WINEPREFIX.lock"
}

wine_prefix_stop() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    wineserver -k 2>/dev/null || true
}

# Wine for the programs of one build folder, sourced by wine-run.sh and scripts/windows.sh (POSIX
# sh). The prefixes live in the build folder, never in the user's ~/.wine. A build folder makes
# each kind of prefix once (wineprefix-made/, and wineprefix-made-DPIdpi/ for a screen of DPI dots
# per inch), never runs a program in it, and gives each user a copy of its own (below).
#   wine_prefix_use BUILD_DIR [FOLDER]  exports WINEPREFIX (FOLDER/wineprefix, by default
#                              BUILD_DIR's) and the settings every run shares
#   wine_prefix_start [always] copies the made prefix into WINEPREFIX on first use, then starts
#                              the server and its services with their output on /dev/null;
#                              "always": the server stays until wine_prefix_stop
#   wine_prefix_fresh [DPI]    replaces WINEPREFIX with a fresh copy (of the one at DPI)
#   wine_prefix_stop           ends the server and every program of the prefix

wine_prefix_use() {
    wine_build=$(readlink -f "$1")
    WINEPREFIX=$(readlink -f "${2:-$1}")/wineprefix
    WINEDEBUG=-all
    # No Mono or Gecko to install, and no menu entries or file types written into the user's
    # desktop for what an installer adds to the Start menu.
    WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
    export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
    # Wine writes the prefix's file names in the locale's character set; the C locale of a bare
    # machine cannot hold the Cyrillic name of the Start-menu entry.
    [ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
}

# The made prefix of the build folder, of a screen at $1 dots per inch when given.
wine_made_path() {
    echo "$wine_build/wineprefix-made${1:+-${1}dpi}"
}

# The first boot, the fonts Wine ships (without them every face falls back to one with another
# text height) and no crash dialog, which would wait for a click that never comes. The server
# that the boot started is then ended (at once, rather than waited for: it writes the registry
# out as it ends), as is the session it holds, which keeps the screen's resolution it started
# with (below).
wine_prefix_make() {
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wine wineboot --init </dev/null >/dev/null 2>&1
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        </dev/null >/dev/null 2>&1
    wineserver -k 2>/dev/null || true
    wine --version >"$WINEPREFIX/.made"
}

# The prefix's screen at $1 dots per inch. Wine 10 fixes the monitor's resolution, which windows
# follow, when the session's desktop starts, and reads the system's anew in every process: the
# session this write runs in keeps the old one, so it is ended here, and the next starts at $1.
wine_prefix_set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        </dev/null >/dev/null 2>&1
    wineserver -k 2>/dev/null || true
}

# Copies the prefix $1 to $2: the files that Wine installs and no program writes (its programs,
# libraries, drivers, tables and fonts, more than a gigabyte) as hard links, the rest (the
# registry, the settings files, every folder) as files of the copy's own. A copy takes a few
# megabytes, or all of it on another file system.
wine_prefix_copy() {
    rm -rf "$2"
    if ! cp -al "$1" "$2" 2>/dev/null; then
        rm -rf "$2"
        cp -a "$1" "$2"
        return 0
    fi
    find "$2" -type f ! \( -name '*.dll' -o -name '*.exe' -o -name '*.drv' -o -name '*.sys' \
        -o -name '*.nls' -o -name '*.ocx' -o -name '*.acm' -o -name '*.cpl' -o -name '*.tlb' \
        -o -name '*.ds' -o -name '*.ax' -o -name '*.vxd' -o -name '*.com' -o -name '*.msstyles' \
        -o -name '*.ttf' \) -exec sh -c 'for f; do cp -p "$f" "$f.own" && mv -f "$f.own" "$f"; done' \
        sh {} +
}

# Whether the prefix $1 was made, and by the Wine installed now (.made holds its version). A newer
# Wine would update an older prefix in place, writing into the files that its copies share.
wine_prefix_is_made() {
    [ "$(cat "$1/.made" 2>/dev/null)" = "$(wine --version)" ]
}

# Makes the made prefix of the build folder (at $1 dots per inch when given) unless it is there.
# Each is made by one process at a time; the others wait for it.
wine_prefix_make_once() {
    wine_made=$(wine_made_path "${1:-}")
    mkdir -p "$wine_build"
    (
        flock 9
        ! wine_prefix_is_made "$wine_made" || exit 0
        WINEPREFIX=$wine_made
        if [ -z "${1:-}" ]; then
            wine_prefix_make 9>&-
        else
            wine_prefix_make_once 9>&-
            wine_prefix_copy "$(wine_made_path)" "$WINEPREFIX"
            rm "$WINEPREFIX/.made"
            wine_prefix_set_dpi "$1" 9>&-
            wine --version >"$WINEPREFIX/.made"
        fi
    ) 9>"$wine_made.lock"
}

wine_prefix_fresh() {
    wine_prefix_make_once "${1:-}"
    mkdir -p "$(dirname "$WINEPREFIX")"
    wine_prefix_copy "$(wine_made_path "${1:-}")" "$WINEPREFIX"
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
        wine_prefix_is_made "$WINEPREFIX" || wine_prefix_fresh 9>&-
        if wineserver "$wine_persistence" </dev/null >/dev/null 2>&1 9>&-; then
            wine wineboot </dev/null >/dev/null 2>&1 9>&-
        fi
    ) 9>"$WINEPREFIX.lock"
}

wine_prefix_stop() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    wineserver -k 2>/dev/null || true
}

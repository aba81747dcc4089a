#!/usr/bin/env bash
# Installs the program silently under Wine and checks what the installer left: the program, the
# Start-menu entry, the uninstaller and its entry among the system's programs; then uninstalls it
# silently and checks that all of it is gone; then the same with the uninstaller's own file still
# held open as the uninstall begins. It runs in a fresh prefix of its own.
# Usage: test-installer.sh BUILD_DIR SETUP.exe PROGRAM.exe 64|32 HOLDFILE.exe
set -euo pipefail
build=$1 setup=$2 program=$3 bits=$4 holdfile=$5
. "$(dirname "$0")/../../cmake/wine-prefix.sh"
. "$(dirname "$0")/installed.sh"
wine_prefix_use "$build" "$build/packaging/windows"
trap wine_prefix_stop EXIT
wine_prefix_fresh
wine_prefix_start

fail() { echo "FAIL: $*" >&2; exit 1; }
installed=$(installed_folder "$bits")
folder=$(basename "$(dirname "$installed")")
entry=$(start_menu_entry)

install_and_check() {
    local installed_key value
    echo "installing $setup silently"
    wine "$setup" /S </dev/null
    cmp "$program" "$installed/nodnok.exe" || fail "the installed program is not the one built"
    [ -f "$installed/LICENSE.txt" ] || fail "no licence in $installed"
    [ -f "$entry" ] || fail "no Start-menu entry: $entry"
    echo "installed; the uninstall key that lists it among the system's programs"
    installed_key=$(uninstall_key "$bits")
    for value in '"DisplayName"="НОД и НОК"' \
        '"UninstallString"="\"C:\\'"$folder"'\\nodnok\\uninstall.exe\""' \
        '"QuietUninstallString"="\"C:\\'"$folder"'\\nodnok\\uninstall.exe\" /S"'; do
        grep -qxF "$value" <<<"$installed_key" || fail "the uninstall key lacks $value: $installed_key"
    done
}

# The uninstaller copies itself elsewhere, starts the copy and ends; the copy does the work.
uninstall_and_check() {
    echo "uninstalling silently"
    wine "$installed/uninstall.exe" /S </dev/null
    for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.1; done
    [ ! -e "$installed" ] || fail "$installed is still there after the uninstall: $(ls "$installed")"
    [ ! -e "$entry" ] || fail "the Start-menu entry is still there after the uninstall"
    [ -z "$(uninstall_key "$bits")" ] || fail "the system still lists nodnok: its uninstall key is there"
}

# Holds the file $1 open for $2 seconds, as the uninstaller that started the copy does with its
# own file until it has ended: on a busy system the copy comes to delete that file first.
hold() {
    local held=$WINEPREFIX/drive_c/held.txt
    rm -f "$held"
    wine "$holdfile" "$(winepath -w "$1")" "$2" >"$held" </dev/null &
    for _ in $(seq 100); do grep -q held "$held" 2>/dev/null && return 0; sleep 0.1; done
    fail "holdfile did not open $1"
}

install_and_check
uninstall_and_check
echo "installing again, and uninstalling while uninstall.exe is still held open"
install_and_check
hold "$installed/uninstall.exe" 3
uninstall_and_check
wait
echo "installed into C:\\$folder\\nodnok and uninstalled silently"

#!/usr/bin/env bash
# The 64-bit and the 32-bit installer on one system, under Wine: each removes the other's install
# before it installs, so that one program, one Start-menu entry and one entry among the system's
# programs are there at any time; the last uninstall leaves nothing. Both installers run in a
# fresh prefix of the 64-bit build's.
# Usage: test-two-installers.sh WINDOWS64_BUILD_DIR WINDOWS32_BUILD_DIR
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/../../cmake/wine-prefix.sh"
. "$here/installed.sh"
build64=$(readlink -f "$1") build32=$(readlink -f "$2")

fail() { echo "FAIL: $*" >&2; exit 1; }
setup_of() {
    if [ "$1" = 64 ]; then echo "$build64"/nodnok-*-x64-setup.exe; else echo "$build32"/nodnok-*-x86-setup.exe; fi
}
other() { if [ "$1" = 64 ]; then echo 32; else echo 64; fi; }

# What is there after the installer of width $1 ran: its program, entry and key, and nothing of
# the other width's.
expect_only() {
    local bits=$1 gone
    gone=$(other "$bits")
    cmp "$(dirname "$(setup_of "$bits")")/packaging/windows/nodnok.exe" \
        "$(installed_folder "$bits")/nodnok.exe" || fail "no $bits-bit program installed"
    grep -qxF '"DisplayName"="НОД и НОК"' <<<"$(uninstall_key "$bits")" ||
        fail "the system does not list the $bits-bit program"
    grep -aqF "$(basename "$(dirname "$(installed_folder "$bits")")")\\nodnok\\nodnok.exe" \
        "$(start_menu_entry)" || fail "the Start-menu entry is not the $bits-bit program's"
    [ ! -e "$(installed_folder "$gone")" ] ||
        fail "the $gone-bit program is still there: $(ls "$(installed_folder "$gone")")"
    [ -z "$(uninstall_key "$gone")" ] || fail "the system still lists the $gone-bit program"
}

install() {
    echo "installing the $1-bit program silently"
    wine "$(setup_of "$1")" /S </dev/null
    expect_only "$1"
}

# The uninstaller copies itself elsewhere and ends at once; the copy does the work.
uninstall() {
    local folder bits
    folder=$(installed_folder "$1")
    echo "uninstalling the $1-bit program silently"
    wine "$folder/uninstall.exe" /S </dev/null
    for _ in $(seq 100); do [ -e "$folder" ] || break; sleep 0.1; done
    for bits in 64 32; do
        [ ! -e "$(installed_folder "$bits")" ] || fail "a $bits-bit program is left after the uninstall"
        [ -z "$(uninstall_key "$bits")" ] || fail "the system still lists a $bits-bit program"
    done
    [ ! -e "$(start_menu_entry)" ] || fail "the Start-menu entry is left after the uninstall"
}

wine_prefix_use "$build64" "$build64/packaging/windows/two-installers"
trap wine_prefix_stop EXIT
wine_prefix_fresh
wine_prefix_start

for bits in 64 32; do
    install "$bits"
    install "$(other "$bits")"
    uninstall "$(other "$bits")"
done
echo "each installer replaced the other's install, and its uninstall left nothing"

#!/usr/bin/env bash
# Installs the program silently under Wine and checks what the installer left: the program, the
# Start-menu entry, the uninstaller and its entry among the system's programs; then uninstalls it
# silently and checks that all of it is gone.
# Usage: test-installer.sh BUILD_DIR SETUP.exe PROGRAM.exe 64|32
set -euo pipefail
build=$1 setup=$2 program=$3 bits=$4
. "$(dirname "$0")/../../cmake/wine-prefix.sh"
wine_prefix_use "$build"
wine_prefix_start

fail() { echo "FAIL: $*" >&2; exit 1; }
drive_c=$WINEPREFIX/drive_c
if [ "$bits" = 64 ]; then folder="Program Files"; else folder="Program Files (x86)"; fi
installed=$drive_c/$folder/nodnok
entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/НОД и НОК.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\nodnok'

# The uninstaller's key as the registry of the program's own width holds it, in UTF-8.
uninstall_key() {
    rm -f "$build/uninstall-key.reg"
    wine reg export "$key" 'Z:'"${build//\//\\}"'\uninstall-key.reg' "/reg:$bits" /y \
        </dev/null >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$build/uninstall-key.reg" | tr -d '\r'
}

echo "installing $setup silently"
wine "$setup" /S </dev/null
cmp "$program" "$installed/nodnok.exe" || fail "the installed program is not the one built"
[ -f "$installed/LICENSE.txt" ] || fail "no licence in $installed"
[ -f "$entry" ] || fail "no Start-menu entry: $entry"
echo "installed; what the system lists"
listed=$(wine uninstaller --list </dev/null)
grep -q '^nodnok|||' <<<"$listed" || fail "the system lists no nodnok among its programs: $listed"
echo "the uninstall key"
installed_key=$(uninstall_key)
for value in '"DisplayName"="НОД и НОК"' '"UninstallString"="\"C:\\'"$folder"'\\nodnok\\uninstall.exe\""' \
    '"QuietUninstallString"="\"C:\\'"$folder"'\\nodnok\\uninstall.exe\" /S"'; do
    grep -qxF "$value" <<<"$installed_key" || fail "the uninstall key lacks $value: $installed_key"
done

# The uninstaller copies itself elsewhere and ends at once; the copy does the work.
echo "uninstalling silently"
wine "$installed/uninstall.exe" /S </dev/null
for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.1; done
[ ! -e "$installed" ] || fail "$installed is still there after the uninstall: $(ls "$installed")"
[ ! -e "$entry" ] || fail "the Start-menu entry is still there after the uninstall"
[ -z "$(uninstall_key)" ] || fail "the uninstall key is still there"
! grep -q '^nodnok|||' <<<"$(wine uninstaller --list </dev/null)" ||
    fail "the system still lists nodnok"
echo "installed into C:\\$folder\\nodnok and uninstalled silently"

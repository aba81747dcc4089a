#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it as a desktop would see it: control
# fields and library dependencies found by dpkg-shlibdeps, exactly the expected files with their
# owners and modes, valid menu entry and AppStream metadata, icons of the right kinds, and the
# installed program opening its window on its own Xvfb server and session bus, as in a desktop
# session, and closing cleanly; the changelog and the manual page of the release, and lintian.
# Usage: test-package.sh BUILD_DIR VERSION APP_ID CLOSEWINDOW MAINTAINER [HOMEPAGE]
set -euo pipefail
build=$1
version=$2
id=$3
closewindow=$4
maintainer=$5
homepage=${6:-}

source "$(dirname "$0")/../testsupport/session.sh"
new_session

cpack --config "$build/CPackConfig.cmake" -B "$work/out" -D CPACK_PACKAGE_CONTACT="$maintainer" \
    >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
deb="$work/out/nodnok_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/out")"
echo "built $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = nodnok ] || fail "package name is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version is $(field Version)"
[ "$(field Section)" = math ] || fail "section is $(field Section)"
[ "$(field Maintainer)" = "$maintainer" ] || fail "maintainer is $(field Maintainer)"
[ "$(field Homepage)" = "$homepage" ] || fail "homepage is '$(field Homepage)', not '$homepage'"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)', not qt6-wayland"

expected=$(LC_ALL=C sort -k3 <<EOF
-rwxr-xr-x root/root ./usr/bin/nodnok
-rw-r--r-- root/root ./usr/share/applications/$id.desktop
-rw-r--r-- root/root ./usr/share/doc/nodnok/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/nodnok/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/$id.svg
-rw-r--r-- root/root ./usr/share/man/man1/nodnok.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml
EOF
)
listing=$(dpkg-deb --contents "$deb")
files=$(awk '$1 !~ /^d/ { print $1, $2, $6 }' <<<"$listing" | LC_ALL=C sort -k3)
[ "$files" = "$expected" ] || fail "package files differ:
$(diff <(echo "$expected") <(echo "$files") || true)"
awk '$2 != "root/root" { bad = 1; print } END { exit bad }' <<<"$listing" >&2 ||
    fail "entries not owned by root"
echo "files, owners and modes as expected"

root=$work/root
dpkg-deb --extract "$deb" "$root"
# Depends names the package of every library the program links, as this release names it (the
# library file's owner in dpkg's database); those of Qt, the C and the C++ library with a least
# version.
depends=$(field Depends)
echo "Depends: $depends"
depends_on() { # PACKAGE [versioned]
    if [ "${2:-}" = versioned ]; then
        [[ ", $depends" == *", $1 (>= "* ]]
    else
        [[ ", $depends," == *", $1"[,\ ]* ]]
    fi
}
# The package holding the library file PATH; dpkg's database may list it with or without the
# /usr of a merged /usr, and lists diversions besides.
library_package() {
    local candidate package
    for candidate in "$1" "/usr${1#/usr}" "${1#/usr}"; do
        package=$(dpkg-query -S "$candidate" 2>/dev/null | grep -v '^diversion ' |
            sed -n '1{s/: \/.*//;s/:.*//;p}') || true
        [ -z "$package" ] || { echo "$package"; return 0; }
    done
    return 1
}
linked=$(objdump -p "$root/usr/bin/nodnok" | awk '$1 == "NEEDED" { print $2 }')
grep -qx 'libQt6Widgets\.so\.6' <<<"$linked" || fail "the program does not link Qt Widgets: $linked"
locations=$(ldd "$root/usr/bin/nodnok")
packages=""
for soname in $linked; do
    path=$(awk -v soname="$soname" '$1 == soname && $2 == "=>" { print $3 }
        $2 != "=>" { n = split($1, part, "/"); if (n > 1 && part[n] == soname) print $1 }' \
        <<<"$locations")
    [ -n "$path" ] || fail "$soname is not found: $locations"
    package=$(library_package "$path") || fail "no package holds $path"
    case $soname in
    libQt6* | libc.so.* | libstdc++.so.*)
        depends_on "$package" versioned || fail "Depends has no $package (>= …), for $soname"
        ;;
    *) depends_on "$package" || fail "Depends has no $package, for $soname" ;;
    esac
    packages+=" $package ($soname)"
done
echo "Depends names the packages of the libraries linked:$packages"

desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
"$(dirname "$0")/validate-desktop.sh" "$desktop"
"$(dirname "$0")/validate-metainfo.sh" "$metainfo" "$homepage"
"$(dirname "$0")/validate-metainfo.sh" --tree "$root" "$homepage"
newest_release=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest_release" = "$version" ] || fail "newest release in the metainfo is $newest_release"
if [ -z "$homepage" ]; then
    ! grep -q '<url type="homepage">' "$metainfo" || fail "a homepage in the metainfo none was given"
fi
! grep -rlq 'example\.org' "$root" || fail "a placeholder address in $(grep -rl 'example\.org' "$root")"
zcat "$root/usr/share/doc/nodnok/changelog.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$changelog_version" = "$version" ] || fail "newest changelog entry is $changelog_version"
zcat "$root/usr/share/man/man1/nodnok.1.gz" | grep -q "^\.TH NODNOK 1 [0-9-]* \"nodnok $version\"" ||
    fail "the manual page is not of nodnok $version"
echo "changelog and manual page of $version"

# Tags explained in packaging/README.md. Without a homepage the lintian that validates the
# metadata itself (Debian 13's) fails it for that alone, as the validation above found.
suppressed=binary-has-unneeded-section
if [ -z "$homepage" ] &&
    lintian-explain-tags --list-tags | grep -x appstream-metadata-validation-failed >/dev/null; then
    suppressed+=,appstream-metadata-validation-failed
fi
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
    --suppress-tags "$suppressed" "$deb" ||
    fail "lintian found the tags above"
echo "lintian clean"

key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Icon)" = "$id" ] || fail "desktop Icon is $(key Icon)"
file -b "$root/usr/bin/nodnok" | grep -Eq '^ELF .*, stripped$' ||
    fail "program is $(file -b "$root/usr/bin/nodnok")"
file -b "$root/usr/share/icons/hicolor/32x32/apps/$id.png" | grep -q '^PNG image data, 32 x 32,' ||
    fail "32x32 icon is $(file -b "$root/usr/share/icons/hicolor/32x32/apps/$id.png")"
file -b "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" | grep -q '^SVG' ||
    fail "scalable icon is $(file -b "$root/usr/share/icons/hicolor/scalable/apps/$id.svg")"
program=$(key Exec)
[ -x "$root/usr/bin/$program" ] || fail "desktop Exec=$program is not in usr/bin"
echo "menu entry, metadata and icons valid"

start_xvfb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_session_bus
export DBUS_SESSION_BUS_ADDRESS=$session_bus

start_program "$root/usr/bin/$program"
window=$(main_window)
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
[ "$wm_class" = "$(key StartupWMClass)" ] ||
    fail "window class $wm_class is not the desktop StartupWMClass $(key StartupWMClass)"
# Read whole before searching: grep -q would leave at the first match and end xprop, still
# writing, by SIGPIPE, which pipefail takes for a failure.
icons=$(xprop -id "$window" _NET_WM_ICON)
grep -q 'Icon (32 x 32)' <<<"$icons" || fail "the window has no 32x32 icon"
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the installed program ended by itself"
echo "installed program shows its window with class $wm_class and its icon"

"$closewindow" "$window"
expect_clean_exit
[ ! -s "$work/nodnok.log" ] || fail "the installed program printed: $(cat "$work/nodnok.log")"
echo "closed cleanly with no output"

#!/usr/bin/env bash
# Runs a command with fontconfig seeing only the fonts given (and the system's rules, so that
# family names resolve as on a desktop), as on a machine where those are all that is installed.
# Usage: fontset.sh FONT-FILE... -- COMMAND [ARGUMENT]...
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts"
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    [ -f "$1" ] || fail "the font $1 is not installed (scripts/setup-debian.sh test installs it)"
    ln -s "$1" "$work/fonts/"
    shift
done
[ $# -gt 1 ] || fail "usage: $0 FONT-FILE... -- COMMAND [ARGUMENT]..."
shift

cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONF
FONTCONFIG_FILE="$work/fonts.conf" "$@"

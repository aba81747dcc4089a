#!/usr/bin/env bash
# Runs the program on its own Xvfb server and session bus with the accessibility bridge on,
# and reads it through AT-SPI with accessibility.py, then closes the window.
# Usage: accessibility.sh NODNOK CLOSEWINDOW
set -euo pipefail
nodnok=$1
closewindow=$2
here=$(dirname "$0")
source "$here/../../testsupport/session.sh"

for tool in dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (Debian: at-spi2-core, dbus)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (Debian: python3-pyatspi)"

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${NODNOK_OWN_BUS:-}" != 1 ]; then
    NODNOK_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

new_session
start_xvfb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_program "$nodnok"
timeout 60 /usr/bin/python3 "$here/accessibility.py" "$(basename "$nodnok")" ||
    fail "read through AT-SPI: see above; the program said: $(cat "$work/nodnok.log")"

window=$(main_window)
"$closewindow" "$window"
expect_clean_exit
echo "read through AT-SPI, closed cleanly"

#!/usr/bin/env bash
# Installs what the Windows builds need, cross-builds the 64-bit and the 32-bit Windows program
# with mingw-w64, runs their tests under Wine and makes the installer and the zip of each.
# Usage: scripts/windows.sh [windows64|windows32]...   (CMake presets; default: both)
# Results: build/windows64/nodnok-VERSION-x64-setup.exe and nodnok-VERSION-x64.zip, and the
# same with x86 in build/windows32. With both presets, the two installers are then tried on one
# system.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- windows64 windows32

scripts/setup-debian.sh windows
. cmake/wine-prefix.sh
# Nothing of the tests is to show on the desktop this runs on: the window tests bring their own
# X server.
unset DISPLAY WAYLAND_DISPLAY
trap wine_prefix_stop EXIT

for preset in "$@"; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j"$(nproc)"
    wine_prefix_use "build/$preset"
    wine_prefix_start always
    # Wine itself now and then crashes a test process on its way out after every check has
    # passed: such a test, and no other, runs once more, and must pass then.
    rm -f "build/$preset/wine-tests.xml" # a report left from an earlier run is not this one's
    if ! ctest --preset "$preset" -j"$(nproc)" --output-junit wine-tests.xml; then
        reruns=$(python3 scripts/winereruns.py "build/$preset/wine-tests.xml")
        [ -n "$reruns" ] || { echo "ctest failed, and no test's failure is in its report" >&2; exit 1; }
        echo "Once more, after a crash that followed the report that every check passed: $reruns"
        ctest --preset "$preset" -R "$reruns"
    fi
    wine_prefix_stop
done
if [[ " $* " == *" windows64 "* && " $* " == *" windows32 "* ]]; then
    packaging/windows/test-two-installers.sh build/windows64 build/windows32
fi
for preset in "$@"; do
    ls -l "build/$preset"/nodnok-*-setup.exe "build/$preset"/nodnok-*.zip
done

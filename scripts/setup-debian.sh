#!/usr/bin/env bash
# Installs the Debian packages of the groups asked for, skipping those already present.
# Usage: scripts/setup-debian.sh [run|test|fuzz]...   (default: run)
#   run    build the program and start it (scripts/run.sh)
#   test   run, then what the test suite, the benchmarks, the package and CI need (scripts/test.sh)
#   fuzz   build and run the libFuzzer targets (fuzz/run.sh)
# One package a line under its group: adding a package is adding its line.
set -euo pipefail

run=(
    g++ cmake make       # the compiler and the build
    qt6-base-dev         # Qt 6 Widgets, Qt Test and their CMake files
    libxcb1-dev          # the window's requests to the X11 window manager
    fonts-dejavu-core    # a font for the window's text
)
test=(
    libgtest-dev         # GoogleTest
    libbenchmark-dev     # Google Benchmark
    qt6-svg-dev          # the scalable icon compared with the pixel one
    fonts-noto-mono      # a font of another text height for the scaling test
    xvfb                 # the X server of the smoke and package tests and of startup.sh
    xdotool              # typing and pressing keys in the smoke test
    xclip                # reading the clipboard in the smoke test
    x11-utils            # xprop: the window's class and icon in the package test
    libx11-dev           # testsupport/closewindow, which closes the window as a WM does
    libxcb-damage0-dev   # bench/first_paint, which sees the window's first frame drawn
    libxcb-xtest0-dev    # bench/press_result, which clicks and presses keys through the X server
    dbus-daemon          # the session bus of the package test
    desktop-file-utils   # desktop-file-validate
    appstream            # appstreamcli validate
    dpkg-dev             # cpack's dpkg-shlibdeps for the package's Depends line
    file                 # cpack's check of the program it strips
    lintian              # the package's own check
    hyperfine            # the side-by-side timings of bench/
    openbox              # a window manager of the smoke test
    icewm                # another window manager of the smoke test
    at-spi2-core         # the accessibility bus of the AT-SPI test
    python3-pyatspi      # the screen reader's view in the AT-SPI test
    weston               # the Wayland compositor of the native Wayland test
    qt6-wayland          # Qt's Wayland platform, for that test
    sway                 # a tiling compositor, which must float the window and the box
    xscreensaver         # its Gallant font draws control characters: the error box test's font set
)
fuzz=(
    g++ cmake make       # the build (g++ brings the C++ library clang compiles against)
    clang                # the fuzz preset's compiler
    libclang-rt-14-dev   # libFuzzer and the sanitizers' run-time
)

groups=("${@:-run}")
packages=()
for group in "${groups[@]}"; do
    case $group in
    run) packages+=("${run[@]}") ;;
    test) packages+=("${run[@]}" "${test[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    *) echo "usage: $0 [run|test|fuzz]..." >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"

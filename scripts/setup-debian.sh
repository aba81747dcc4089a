#!/usr/bin/env bash
# Installs the Debian packages of the groups asked for, skipping those already present.
# Usage: scripts/setup-debian.sh [run|test|fuzz|windows]...   (default: run)
#   run    build the program and start it (scripts/run.sh)
#   test   run, then what the test suite, the benchmarks, the package and CI need (scripts/test.sh)
#   fuzz   build and run the libFuzzer targets (fuzz/run.sh)
#   windows  cross-build the Windows programs, test them under Wine, make the installers
#            (scripts/windows.sh)
# One package a line under its group: adding a package is adding its line. A package of another
# architecture (name:arch) has that architecture added to dpkg first.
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
    xserver-xephyr       # two monitors side by side as one desktop, for the centring test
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
    xfwm4                # Xfce's window manager, which grants full-screen states
    kwin-x11             # KDE's window manager, which answers no frame-size request
    kwin-style-breeze    # the frame kwin draws around windows
    fluxbox              # a window manager that maximises without a state
    i3-wm                # a tiling window manager that floats fixed-size windows
    wmctrl               # asking window managers for full-screen and maximised states
    at-spi2-core         # the accessibility bus of the AT-SPI test
    python3-pyatspi      # the screen reader's view in the AT-SPI test
    weston               # the Wayland compositor of the native Wayland test
    qt6-wayland          # Qt's Wayland platform, for that test
    sway                 # a tiling compositor, which must float the window and the box
    xscreensaver         # its Gallant font draws control characters: the error box test's font set
)
# The test group's packages from Debian 13 on, which Debian 12 does not have.
test_since_13=(
    kglobalacceld        # kwin 6's shortcuts (Alt+F4), a daemon of its own (kwin 5 has them built in)
)
fuzz=(
    g++ cmake make       # the build (g++ brings the C++ library clang compiles against)
    clang                # the fuzz preset's compiler
    libclang-rt-dev      # libFuzzer and the sanitizers' run-time (the release's clang)
)
windows=(
    cmake make                 # the build
    g++-mingw-w64-x86-64-posix # the 64-bit Windows compiler, with std::thread and std::mutex
    g++-mingw-w64-i686-posix   # the 32-bit Windows compiler, the same
    googletest                 # GoogleTest's source, built for the Windows test programs
    wine                       # runs the Windows programs: the tests, the installers
    wine64                     # the 64-bit side of Wine
    wine32:i386                # the 32-bit side of Wine, for the 32-bit program
    fonts-wine                 # the fonts copied into each Wine prefix
    libxrender1                # Wine's X11 driver: anti-aliased text
    libxrandr2                 # Wine's X11 driver: the screen's size and its monitors
    libxinerama1               # Wine's X11 driver: the monitors of the virtual desktop
    libxi6                     # Wine's X11 driver: mouse and keyboard input
    libxcursor1                # Wine's X11 driver: cursors
    libxfixes3                 # Wine's X11 driver: the clipboard's owner changes
    libxcomposite1             # Wine's X11 driver: child windows drawn off screen
    libxrender1:i386           # the same for the 32-bit side
    libxrandr2:i386            # the same for the 32-bit side
    libxinerama1:i386          # the same for the 32-bit side
    libxi6:i386                # the same for the 32-bit side
    libxcursor1:i386           # the same for the 32-bit side
    libxfixes3:i386            # the same for the 32-bit side
    libxcomposite1:i386        # the same for the 32-bit side
    nsis                       # makensis: the installers
    python3                    # the rule for which failed Wine tests run again (scripts/winereruns.py)
    xvfb                       # the X server of the window tests under Wine
    openbox                    # a window manager of the window tests under Wine
    x11-utils                  # xprop: the window manager has taken the screen
)

# The Debian release's number; testing and unstable, which have none, count as the newest.
debian_release() {
    local release
    release=$(. /etc/os-release && echo "${VERSION_ID:-}")
    [[ $release =~ ^[0-9]+$ ]] || release=999
    echo "$release"
}

groups=("${@:-run}")
packages=()
for group in "${groups[@]}"; do
    case $group in
    run) packages+=("${run[@]}") ;;
    test)
        packages+=("${run[@]}" "${test[@]}")
        [ "$(debian_release)" -lt 13 ] || packages+=("${test_since_13[@]}")
        ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    windows) packages+=("${windows[@]}") ;;
    *) echo "usage: $0 [run|test|fuzz|windows]..." >&2; exit 2 ;;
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
for package in "${missing[@]}"; do
    case $package in
    *:*)
        architecture=${package#*:}
        [ "$architecture" = "$(dpkg --print-architecture)" ] ||
            dpkg --print-foreign-architectures | grep -qx "$architecture" ||
            $sudo dpkg --add-architecture "$architecture"
        ;;
    esac
done
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"

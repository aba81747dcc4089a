#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, skipping those present.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    clang libclang-rt-14-dev
    qt6-base-dev libgl-dev
    libgtest-dev libbenchmark-dev
    libx11-dev libxcb-damage0-dev
    xvfb xdotool xclip x11-utils fonts-noto-mono
    hyperfine
    fonts-dejavu-core
    qt6-svg-dev desktop-file-utils appstream dpkg-dev file dbus-daemon
)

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

#!/usr/bin/env bash
# Start-up of the Windows program under Wine to its first painted frame, next to a minimal Win32
# window with one Cyrillic label and one button (win32_label_window): bench/startup.sh's runs
# (a private Xvfb, first_paint from the Linux build, the programs in turn), each program run by
# Wine in the Windows build's own prefix, whose server and services are started before the first
# run so that no run pays for them. The memory column is that of Wine's start.exe, which waits for
# the program, not the program's: read only the times.
#
# Usage: bench/startup-wine.sh [WINDOWS_BUILD_DIR] [LINUX_BUILD_DIR]
#        (default build/windows64 and build/default); RUNS and CPU as for startup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=$(readlink -f "${1:-build/windows64}")
linux=${2:-build/default}

. cmake/wine-prefix.sh
wine_prefix_use "$windows"
wine_prefix_start
work=$(mktemp -d)
trap 'wine_prefix_stop; rm -rf "$work"' EXIT

# first_paint starts a program without arguments: one launcher for each.
for program in "$windows/app/nodnok.exe" "$windows/bench/win32_label_window.exe"; do
    [ -f "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
    launcher=$work/$(basename "$program" .exe)
    printf '#!/bin/sh\nexec wine %q\n' "$program" >"$launcher"
    chmod +x "$launcher"
done
PROGRAM=$work/nodnok REFERENCE=$work/win32_label_window bench/startup.sh "$linux"

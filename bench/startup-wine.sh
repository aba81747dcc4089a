#!/usr/bin/env bash
# Start-up of the Windows program under Wine to its first painted frame, next to the same window
# written plainly on the Win32 API (win32_form_window: the program's controls, font, icon and
# manifest, without the program's window layer) and to a minimal Win32 window with one Cyrillic
# label and one button (win32_label_window): bench/startup.sh's runs (a private Xvfb, first_paint
# from the Linux build, the programs in turn, pinned), each program run by Wine in the Windows
# build's own prefix, whose server and services are started before the first run so that no run
# pays for them. The ratios are to win32_form_window. The memory column is that of Wine's
# start.exe, which waits for the program, not the program's: read only the times.
#
# Usage: bench/startup-wine.sh [WINDOWS_BUILD_DIR] [LINUX_BUILD_DIR]
#        (default build/windows64 and build/default); RUNS and CPU as for startup.sh, BUS too
#        but "none" unless given (the Windows programs use no session bus); BEFORE other builds
#        of nodnok.exe, separated by colons, measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=$(readlink -f "${1:-build/windows64}")
linux=${2:-build/default}
before=()
[ -z "${BEFORE:-}" ] || IFS=: read -ra before <<<"$BEFORE"
for program in "${before[@]}"; do
    [ -f "$program" ] || { echo "missing $program" >&2; exit 1; }
done

. cmake/wine-prefix.sh
wine_prefix_use "$windows"
wine_prefix_start
work=$(mktemp -d)
trap 'wine_prefix_stop; rm -rf "$work"' EXIT

# first_paint starts a program without arguments: one launcher for each, named as its row.
launcher() {
    [ -f "$2" ] || { echo "missing $2: build it first" >&2; exit 1; }
    printf '#!/bin/sh\nexec wine %q\n' "$(readlink -f "$2")" >"$work/$1"
    chmod +x "$work/$1"
}
launcher nodnok "$windows/app/nodnok.exe"
launcher win32_label_window "$windows/bench/win32_label_window.exe"
launcher win32_form_window "$windows/bench/win32_form_window.exe"
launchers=()
for k in "${!before[@]}"; do
    launcher "before-$((k + 1))" "${before[$k]}"
    launchers+=("$work/before-$((k + 1))")
    echo "before $((k + 1)) is ${before[$k]}"
done
BEFORE=$(IFS=:; echo "${launchers[*]}") BUS=${BUS:-none} PROGRAM=$work/nodnok \
    OTHERS=$work/win32_label_window REFERENCE=$work/win32_form_window bench/startup.sh "$linux"

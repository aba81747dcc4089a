#!/usr/bin/env bash
# Huge valid texts through the window, as a user meets them: for blanks and for zeros before "12",
# at each length, window_timings pastes the text into the first field, clicks Ok, draws the
# lines and copies the whole list back (checked). A run that takes longer than the limit is
# ended and shown as such; each length runs in a fresh process, offscreen.
# Usage: bench/huge-lines.sh [BUILD_DIR]    (default build/default)
# Environment: SIZES   the lengths (default "10000 100000 1000000 10000000")
#              LIMIT   seconds a run may take (default 120)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
timings=$build/bench/window_timings
sizes=${SIZES:-10000 100000 1000000 10000000}
limit=${LIMIT:-120}

for kind in blanks zeros; do
    for size in $sizes; do
        started=$(date +%s%N)
        if line=$(QT_QPA_PLATFORM=offscreen timeout "$limit" "$timings" "$kind" "$size" 2>/dev/null); then
            printf '%s, %s\n' "$kind" "$line"
        else
            status=$?
            [ "$status" -eq 124 ] || { echo "$kind, $size: failed (status $status)"; continue; }
            printf '%s, %s characters: not shown after %s s\n' "$kind" "$((size + 2))" "$limit"
        fi
        elapsed=$((($(date +%s%N) - started) / 1000000))
        printf '    (the whole process: %d.%03d s)\n' $((elapsed / 1000)) $((elapsed % 1000))
    done
done

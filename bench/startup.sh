#!/usr/bin/env bash
# Start-up time and idle memory of the program next to a bare Qt window of the same size, under
# a private Xvfb. Start-up: from starting the process until its window is mapped (seen by
# xdotool, polled without pause), median of RUNS runs taken in turn with the baseline's. Memory:
# VmRSS of the idle window half a second after it is mapped, median of the same runs.
#
# Usage: bench/startup.sh [BUILD_DIR]    (default build/default)
# Environment: PROGRAM, TITLE     the program and its window title
#                                 (default BUILD_DIR/app/nodnok, "НОД и НОК")
#              BASELINE, BASELINE_TITLE
#                                 (default BUILD_DIR/bench/bare_window, "bare")
#              RUNS               runs of each (default 10)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
program=${PROGRAM:-$build/app/nodnok}
title=${TITLE:-НОД и НОК}
baseline=${BASELINE:-$build/bench/bare_window}
baseline_title=${BASELINE_TITLE:-bare}
runs=${RUNS:-10}
for tool in "$program" "$baseline"; do
    [ -x "$tool" ] || { echo "missing $tool: build it first" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup-debian.sh" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to descriptor 3 once it accepts clients.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    grep -q . "$work/display" && break
    sleep 0.1
done
grep -q . "$work/display" || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# Microseconds since the epoch, without starting a process.
now_us() {
    local t=${EPOCHREALTIME/[.,]/}
    echo "$t"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One run: start-up in microseconds and VmRSS in kB, on one line.
measure_once() {
    local exe=$1 name=$2 start mapped deadline
    start=$(now_us)
    "$exe" >/dev/null 2>>"$work/programs.log" &
    app_pid=$!
    deadline=$((start + 20000000))
    until xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1; do
        kill -0 "$app_pid" 2>/dev/null || { echo "$exe exited before showing a window" >&2; exit 1; }
        [ "$(now_us)" -lt "$deadline" ] || { echo "no window \"$name\" from $exe" >&2; exit 1; }
    done
    mapped=$(now_us)
    sleep 0.5
    local rss
    rss=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$app_pid/status")
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    echo "$((mapped - start)) $rss"
}

# Medians of a file of runs: start-up in ms and VmRSS in kB.
medians() {
    local ms kb
    ms=$(awk '{ print $1 / 1000 }' "$1" | median)
    kb=$(awk '{ print $2 }' "$1" | median)
    echo "$ms $kb"
}

# One unmeasured run of each warms Xvfb and the file cache; then the two alternate, so that
# drift in the machine's speed falls on both alike.
measure_once "$program" "$title" >/dev/null
measure_once "$baseline" "$baseline_title" >/dev/null
for _ in $(seq "$runs"); do
    measure_once "$program" "$title" >>"$work/program-runs.txt"
    measure_once "$baseline" "$baseline_title" >>"$work/baseline-runs.txt"
done
read -r program_ms program_kb < <(medians "$work/program-runs.txt")
read -r baseline_ms baseline_kb < <(medians "$work/baseline-runs.txt")

printf '%-16s %24s %20s\n' "" "start-up (median of $runs)" "memory (VmRSS)"
printf '%-16s %21.1f ms %17d kB\n' "$(basename "$program")" "$program_ms" "$program_kb"
printf '%-16s %21.1f ms %17d kB\n' "$(basename "$baseline")" "$baseline_ms" "$baseline_kb"
awk -v pm="$program_ms" -v bm="$baseline_ms" -v pk="$program_kb" -v bk="$baseline_kb" 'BEGIN {
    printf "%-16s %21.2f x  %17.2f x   (goals: <= 1.2 x, <= 1.1 x)\n", "ratio", pm / bm, pk / bk
}'

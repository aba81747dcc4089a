#!/usr/bin/env bash
# From a press of Ok to the first drawing of the result list, the program next to a reference Qt
# window whose button sets one label's text, under a private Xvfb. Each process goes through
# press_to_result, which waits for the window's first paint, types 12 and 18 and chooses
# "НОД + НОК" (the reference needs nothing typed), rests the pointer on the button and then
# presses it PRESSES times, by a click or by Enter, timing each press until DAMAGE reports the
# first drawing inside the result's rectangle. The programs take turns process by process, so
# that drift in the machine's speed falls on all alike. A process's first press is reported apart
# from the others.
#
# Usage: bench/press-to-result.sh [BUILD_DIR]    (default build/default)
# Environment: PROGRAM     the program (default BUILD_DIR/app/nodnok)
#              REFERENCE   the window it is compared with (default BUILD_DIR/bench/label_window)
#              BEFORE      other builds of the program to measure in the same run, separated
#                          by colons (optional); their rows are "before 1", "before 2"...
#              RUNS        processes of each program for each way of pressing (default 10)
#              PRESSES     presses a process (default 20)
#              CPU         the core the programs run on (default 13, when the machine has it);
#                          Xvfb runs on the core before it
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
driver=$build/bench/press_to_result
programs=("${PROGRAM:-$build/app/nodnok}")
before=()
[ -z "${BEFORE:-}" ] || IFS=: read -ra before <<<"$BEFORE"
programs+=("${before[@]}")
reference_program=${REFERENCE:-$build/bench/label_window}
programs+=("$reference_program")
runs=${RUNS:-10}
presses=${PRESSES:-20}
cpu=${CPU:-13}
for tool in "$driver" "${programs[@]}"; do
    [ -x "$tool" ] || { echo "missing $tool: build it first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "missing Xvfb: run scripts/setup-debian.sh test" >&2; exit 1; }

pin_programs=()
pin_server=()
if taskset -c "$cpu" true 2>/dev/null && taskset -c "$((cpu - 1))" true 2>/dev/null; then
    pin_programs=(taskset -c "$cpu")
    pin_server=(taskset -c "$((cpu - 1))")
fi

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

"${pin_server[@]}" Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 \
    3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    grep -q . "$work/display" && break
    sleep 0.1
done
grep -q . "$work/display" || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# Where to press and where the result appears, in design pixels of a 406-pixel-wide window: the
# program's Ok button and result list, the reference's button and label.
ok_button=200,64,75,25
program_setup=(--keys Down,Down,Down,Tab,1,2,Tab,1,8,Tab --result 8,120,185,105)
reference_setup=(--result 8,104,185,20)

# One process of program number $1, pressed as $2 (click or enter): one line per press,
# "PRESS MICROSECONDS".
measure_once() {
    local setup=("${program_setup[@]}") how=()
    [ "$1" -eq "$reference" ] && setup=("${reference_setup[@]}")
    [ "$2" = enter ] && how=(--enter)
    "${pin_programs[@]}" "$driver" "${how[@]}" "${setup[@]}" --presses "$presses" \
        --design-width 406 --button "$ok_button" "${programs[$1]}" 2>>"$work/programs.log" |
        awk '{ print NR, $1 }' ||
        { echo "run of ${programs[$1]} failed:" >&2; cat "$work/programs.log" >&2; exit 1; }
}

reference=$((${#programs[@]} - 1))
for how in click enter; do
    for k in "${!programs[@]}"; do
        measure_once "$k" "$how" >/dev/null
    done
    for _ in $(seq "$runs"); do
        for k in "${!programs[@]}"; do
            measure_once "$k" "$how" >>"$work/$how-$k.txt"
        done
    done
done

# Median, minimum and maximum in milliseconds of the presses of file $1 that awk's condition $2
# selects.
stats() {
    awk "$2"' { print $2 / 1000 }' "$1" | sort -g | awk '
        { v[NR] = $1 }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              print m, v[1], v[NR] }'
}

echo "processes of each: $runs, presses a process: $presses;" \
    "programs: ${pin_programs[*]:-not pinned}; Xvfb: ${pin_server[*]:-not pinned}"
for k in "${!before[@]}"; do
    echo "before $((k + 1)): ${before[$k]}"
done
printf '%-14s %-6s %-26s %-9s %-26s %s\n' "" "" "later presses, ms" "ratio" "first press, ms" "ratio"
printf '%-14s %-6s %8s %8s %8s %9s %8s %8s %8s %9s\n' "" press median min max "" median min max ""
for how in click enter; do
    read -r ref_later _ < <(stats "$work/$how-$reference.txt" '$1 > 1')
    read -r ref_first _ < <(stats "$work/$how-$reference.txt" '$1 == 1')
    for k in "${!programs[@]}"; do
        read -r later later_min later_max < <(stats "$work/$how-$k.txt" '$1 > 1')
        read -r first first_min first_max < <(stats "$work/$how-$k.txt" '$1 == 1')
        label=$(basename "${programs[$k]}")
        [ "$k" -eq 0 ] || [ "$k" -eq "$reference" ] || label="before $k"
        awk -v l="$label" -v h="$how" -v m="$later" -v m0="$later_min" -v m1="$later_max" \
            -v f="$first" -v f0="$first_min" -v f1="$first_max" -v rm="$ref_later" \
            -v rf="$ref_first" 'BEGIN {
            printf "%-14s %-6s %8.2f %8.2f %8.2f %7.2f x %8.2f %8.2f %8.2f %7.2f x\n",
                   l, h, m, m0, m1, m / rm, f, f0, f1, f / rf }'
    done
done
echo "goal: later presses <= 1.10 x the reference, click and Enter alike"

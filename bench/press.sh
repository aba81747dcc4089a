#!/usr/bin/env bash
# From a press of Ok to the result drawn: the program next to a reference Qt window that sets one
# label's text on a click, and the desktop's calculators that are installed, under a private
# Xvfb. Each run goes through press_result, which starts the program, types the inputs, then
# clicks the button and presses Enter on it in turn and takes the time from each synthetic press
# to the first drawing in the result's area (DAMAGE). The programs take turns run by run, after
# one unmeasured run of each, so that drift in the machine's speed falls on all alike.
#
# Usage: bench/press.sh [BUILD_DIR]    (default build/default)
# Environment: PROGRAM     the program (default BUILD_DIR/app/nodnok)
#              REFERENCE   the window it is compared with (default BUILD_DIR/bench/press_window)
#              BEFORE      other builds of the program to measure in the same run, separated
#                          by colons (optional); their rows are "before 1", "before 2"...
#              PEERS       the calculators to measure where installed (default "kcalc
#                          qalculate-gtk"; empty for none)
#              RUNS        runs of each (default 15), PRESSES clicks and Enters a run (default 10)
#              CPU         the core the programs run on (default 13, when the machine has it);
#                          Xvfb runs on the core before it
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
press_result=$build/bench/press_result
runs=${RUNS:-15}
presses=${PRESSES:-10}
cpu=${CPU:-13}

# The window's inputs and where its Ok and result list stand, in design pixels (406 wide).
inputs=(--design 406 --type 236,42,1234567890 --type 316,42,987654321 --type 150,72,
        --button 237,76 --result 8,120,185,105)
labels=("$(basename "${PROGRAM:-nodnok}")")
commands=("${inputs[*]} ${PROGRAM:-$build/app/nodnok}")
before=()
[ -z "${BEFORE:-}" ] || IFS=: read -ra before <<<"$BEFORE"
for k in "${!before[@]}"; do
    labels+=("before $((k + 1))")
    commands+=("${inputs[*]} ${before[$k]}")
done
labels+=("$(basename "${REFERENCE:-press_window}")")
commands+=("--design 406 --button 237,76 --result 8,120,185,105 ${REFERENCE:-$build/bench/press_window}")
reference=$((${#labels[@]} - 1))
# The peers' sum, its "=" button and display, in their windows' pixels at their default size.
declare -A peer_options=(
    [kcalc]="--type 130,52,1234567890+987654321 --button 180,226 --result 10,32,248,44"
    [qalculate-gtk]="--type 300,50,1234567890+987654321 --button 743,457 --result 0,120,782,84"
)
for peer in ${PEERS-kcalc qalculate-gtk}; do
    command -v "$peer" >/dev/null || continue
    labels+=("$peer")
    commands+=("${peer_options[$peer]} $peer")
done

for tool in "$press_result" "$build/app/nodnok" "$build/bench/press_window"; do
    [ -x "$tool" ] || { echo "missing $tool: build it first" >&2; exit 1; }
done
source bench/xsession.sh
pin_to_core "$cpu"
start_bench_session
mkdir -m 700 "$work/home"
export HOME="$work/home"

# One run of program number $1 with $2 presses of each kind.
measure_once() {
    # shellcheck disable=SC2086 # the options are words
    "${pin_programs[@]}" "$press_result" --presses "$2" ${commands[$1]} 2>>"$work/programs.log" ||
        { echo "run of ${labels[$1]} failed:" >&2; cat "$work/programs.log" >&2; exit 1; }
}

for k in "${!commands[@]}"; do
    measure_once "$k" 1 >/dev/null
done
for _ in $(seq "$runs"); do
    for k in "${!commands[@]}"; do
        measure_once "$k" "$presses" >>"$work/runs-$k.txt"
    done
done

# Median, first and third quartile, minimum and maximum of the presses of kind $2 in file $1,
# in milliseconds.
stats() {
    awk -v kind="$2" '$1 == kind { print $2 / 1000 }' "$1" | sort -g | awk '
        function at(q,  i) { i = 1 + q * (NR - 1); return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
        { v[NR] = $1 }
        END { print at(0.5), at(0.25), at(0.75), v[1], v[NR] }'
}

echo "runs of each: $runs, $presses clicks and $presses Enters a run; programs: ${pin_programs[*]:-not pinned}; Xvfb: ${pin_server[*]:-not pinned}"
for k in "${!before[@]}"; do
    echo "before $((k + 1)): ${before[$k]}"
done
read -r click_reference _ < <(stats "$work/runs-$reference.txt" click)
read -r enter_reference _ < <(stats "$work/runs-$reference.txt" enter)
printf '%-16s %-40s %-40s %s\n' "" "click to result, ms" "Enter to result, ms" \
    "ratio to ${labels[$reference]}"
printf '%-16s %7s %7s %7s %7s %8s %7s %7s %7s %7s %8s %8s %8s\n' "" median q1 q3 min max \
    median q1 q3 min max click Enter
for k in "${!commands[@]}"; do
    read -r c c1 c3 c0 c9 < <(stats "$work/runs-$k.txt" click)
    read -r e e1 e3 e0 e9 < <(stats "$work/runs-$k.txt" enter)
    awk -v l="${labels[$k]}" -v c="$c" -v c1="$c1" -v c3="$c3" -v c0="$c0" -v c9="$c9" \
        -v e="$e" -v e1="$e1" -v e3="$e3" -v e0="$e0" -v e9="$e9" -v rc="$click_reference" \
        -v re="$enter_reference" 'BEGIN {
        printf "%-16s %7.3f %7.3f %7.3f %7.3f %8.3f %7.3f %7.3f %7.3f %7.3f %8.3f %6.2f x %6.2f x\n",
               l, c, c1, c3, c0, c9, e, e1, e3, e0, e9, c / rc, e / re }'
done
echo "goals: the program <= 1.10 x ${labels[$reference]}, click and Enter alike, and ahead of every peer"

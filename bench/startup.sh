#!/usr/bin/env bash
# Start-up to the first painted frame and idle memory of the program next to a reference Qt window
# with one Cyrillic label and one button, under a private Xvfb. Each run goes through first_paint,
# which starts the program, watches its window's DAMAGE events until the whole window has been
# drawn, and reads VmRSS half a second later. After one unmeasured run of each, the programs take
# turns run by run, each without a session bus and then with a private one as every desktop has
# (the programs' accessibility bridge then talks to it), so that drift in the machine's speed
# falls on all programs and on both ways alike. Besides the ratio of the medians, each program's
# times are divided by the reference's of the same round: the median of those ratios, with its
# quartiles, is the figure the machine's drift moves least.
#
# Usage: bench/startup.sh [BUILD_DIR]    (default build/default)
# Environment: PROGRAM     the program (default BUILD_DIR/app/nodnok)
#              REFERENCE   the window it is compared with (default BUILD_DIR/bench/label_window)
#              BEFORE      other builds of the program to measure in the same run, separated
#                          by colons (optional); their rows are "before 1", "before 2"...
#              OTHERS      other programs to measure in the same run, separated by colons
#                          (optional); their rows are named by their files
#              RUNS        runs of each (default 15)
#              CPU         the core the programs run on (default 13, when the machine has it);
#                          Xvfb runs on the core before it
#              BUS         "none", "session" or "both" (default both; "session" needs dbus-daemon)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
first_paint=$build/bench/first_paint
programs=("${PROGRAM:-$build/app/nodnok}")
before=()
[ -z "${BEFORE:-}" ] || IFS=: read -ra before <<<"$BEFORE"
programs+=("${before[@]}")
others=()
[ -z "${OTHERS:-}" ] || IFS=: read -ra others <<<"$OTHERS"
programs+=("${others[@]}")
programs+=("${REFERENCE:-$build/bench/label_window}")
runs=${RUNS:-15}
cpu=${CPU:-13}
for tool in "$first_paint" "${programs[@]}"; do
    [ -x "$tool" ] || { echo "missing $tool: build it first" >&2; exit 1; }
done
source bench/xsession.sh
pin_to_core "$cpu"

buses=(none session)
[ "${BUS:-both}" = both ] || buses=("$BUS")

start_bench_session

# One run of program number $1, without a session bus ($2 = none) or with the private one:
# microseconds to the first full paint and VmRSS in kB.
measure_once() {
    local environment=(env -u DBUS_SESSION_BUS_ADDRESS)
    [ "$2" = none ] || environment=(env DBUS_SESSION_BUS_ADDRESS="$bus_address")
    "${environment[@]}" "${pin_programs[@]}" "$first_paint" "${programs[$1]}" \
        2>>"$work/programs.log" ||
        { echo "run of ${programs[$1]} failed:" >&2; cat "$work/programs.log" >&2; exit 1; }
}

# A private session bus, as a desktop session has: its address in bus_address.
start_bus() {
    command -v dbus-daemon >/dev/null || { echo "missing dbus-daemon: run scripts/setup-debian.sh test" >&2; exit 1; }
    dbus-daemon --session --nofork --print-address=4 4>"$work/bus" 2>>"$work/programs.log" &
    bus_pid=$!
    started_pids+=("$bus_pid") # the session's last process: stop_bus takes it off again
    for _ in $(seq 100); do
        grep -q . "$work/bus" && break
        sleep 0.1
    done
    grep -q . "$work/bus" || { echo "dbus-daemon did not start" >&2; exit 1; }
    bus_address=$(head -n 1 "$work/bus")
}

stop_bus() {
    kill "$bus_pid" 2>/dev/null || true
    wait "$bus_pid" 2>/dev/null || true
    unset 'started_pids[-1]'
}

unset DBUS_SESSION_BUS_ADDRESS
bus_pid=""
[[ " ${buses[*]} " != *" session "* ]] || start_bus
for bus in "${buses[@]}"; do
    for k in "${!programs[@]}"; do
        measure_once "$k" "$bus" >/dev/null
    done
done
for _ in $(seq "$runs"); do
    for bus in "${buses[@]}"; do
        for k in "${!programs[@]}"; do
            measure_once "$k" "$bus" >>"$work/runs-$bus-$k.txt"
        done
    done
done
[ -z "$bus_pid" ] || stop_bus

# Median, minimum and maximum of column $2 of file $1, divided by $3.
stats() {
    awk -v c="$2" -v d="$3" '{ print $c / d }' "$1" | sort -g | awk '
        { v[NR] = $1 }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              print m, v[1], v[NR] }'
}

# The median, first and third quartile of the ratios of program $1's times to the reference's
# in the same rounds, with bus $2: the machine's drift from round to round falls out of them.
paired() {
    paste "$work/runs-$2-$1.txt" "$work/runs-$2-$reference.txt" | awk '{ print $1 / $3 }' |
        sort -g | awk '{ v[NR] = $1 }
            END { print v[int((NR + 1) / 2)], v[int(NR / 4) + 1], v[int(3 * NR / 4) + 1] }'
}

reference=$((${#programs[@]} - 1))
echo "runs of each: $runs; programs: ${pin_programs[*]:-not pinned}; Xvfb: ${pin_server[*]:-not pinned}"
for k in "${!before[@]}"; do
    echo "before $((k + 1)): ${before[$k]}"
done
printf '%-16s %-8s %-23s %-26s %s\n' "" "" "first paint, ms" "VmRSS, kB" \
    "ratio to $(basename "${programs[$reference]}")"
printf '%-16s %-8s %7s %7s %7s %8s %8s %8s %8s %8s  %s\n' "" bus median min max median min max \
    time memory "time paired (q1-q3)"
for bus in "${buses[@]}"; do
    read -r reference_ms _ < <(stats "$work/runs-$bus-$reference.txt" 1 1000)
    read -r reference_kb _ < <(stats "$work/runs-$bus-$reference.txt" 2 1)
    for k in "${!programs[@]}"; do
        read -r ms ms_min ms_max < <(stats "$work/runs-$bus-$k.txt" 1 1000)
        read -r kb kb_min kb_max < <(stats "$work/runs-$bus-$k.txt" 2 1)
        read -r ratio ratio_q1 ratio_q3 < <(paired "$k" "$bus")
        label=$(basename "${programs[$k]}")
        [ "$k" -eq 0 ] || [ "$k" -gt "${#before[@]}" ] || label="before $k"
        awk -v l="$label" -v b="$bus" -v m="$ms" -v m0="$ms_min" -v m1="$ms_max" -v k="$kb" \
            -v k0="$kb_min" -v k1="$kb_max" -v rm="$reference_ms" -v rk="$reference_kb" \
            -v p="$ratio" -v p0="$ratio_q1" -v p1="$ratio_q3" 'BEGIN {
            printf "%-16s %-8s %7.1f %7.1f %7.1f %8d %8d %8d %6.2f x %6.2f x",
                   l, b, m, m0, m1, k, k0, k1, m / rm, k / rk
            printf "  %6.3f x (%.3f-%.3f)\n", p, p0, p1 }'
    done
done
echo "goals: time <= 1.05 x, memory <= 1.05 x, without and with a session bus"

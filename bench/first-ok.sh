#!/usr/bin/env bash
# Times the first Ok command of fresh processes (first_ok): RUNS processes, alternating with a
# baseline first_ok when one is given, then the median and the largest first and repeated times.
#
# Usage: bench/first-ok.sh [BUILD_DIR]    (default build/default)
# Environment: RUNS      processes of each program (default 21)
#              BASELINE  another first_ok (say of an older build) to run in turn
#              TEXTS     the two field texts (default: the slowest pair of okcommand_bench)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
runs=${RUNS:-21}
programs=("$build/bench/first_ok")
[ -n "${BASELINE:-}" ] && programs+=("$BASELINE")
read -r -a texts <<<"${TEXTS:-}"
for program in "${programs[@]}"; do
    [ -x "$program" ] || { echo "missing $program: build the bench targets first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((run = 0; run < runs; run++)); do
    for index in "${!programs[@]}"; do
        # "first F ns, again A ns"
        "${programs[$index]}" "${texts[@]}" | awk '{ print $2, $5 }' >>"$work/$index.txt"
    done
done
# The median and the largest of one column of a program's times.
summary() {
    cut -d' ' -f"$2" "$work/$1.txt" | sort -n | awk '{ v[NR] = $1 }
        END { printf "median %d ns, largest %d ns", v[int((NR + 1) / 2)], v[NR] }'
}
for index in "${!programs[@]}"; do
    echo "${programs[$index]} ($runs processes): first Ok $(summary "$index" 1); again $(summary "$index" 2)"
done

#!/usr/bin/env bash
# Checks that factor_lines and GNU coreutils factor agree on every number of the fixed-seed sets
# of factorsets.h, then times both on the same file with hyperfine, whole process, output
# through a pipe. Each set ends with the line "factor_lines is N.N times faster than factor".
#
# Usage: bench/compare-factor.sh [BUILD_DIR]    (default build/default)
# Environment: COUNT     numbers per set (default 2000000; set b is cycled)
#              SETS      sets to run (default "a b c d")
#              RUNS      timed runs of each program (default 10)
#              BASELINE  another factor_lines (say of an older build) to check and time as well
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
count=${COUNT:-2000000}
sets=${SETS:-a b c d}
runs=${RUNS:-10}
baseline=${BASELINE:-}
factor_lines=$build/bench/factor_lines
number_sets=$build/bench/number_sets
for tool in "$factor_lines" "$number_sets" ${baseline:+"$baseline"}; do
    [ -x "$tool" ] || { echo "missing $tool: build the bench targets first" >&2; exit 1; }
done
for tool in factor hyperfine; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup-debian.sh" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "12 = 2^2 3^1 " becomes "12: 2 2 3", the way factor prints it.
to_factor_format() {
    awk '{
        line = $1 ":"
        for (i = 3; i <= NF; i++) {
            split($i, pe, "^")
            for (k = 0; k < pe[2]; k++)
                line = line " " pe[1]
        }
        print line
    }'
}

for set in $sets; do
    numbers=$work/$set.txt
    "$number_sets" "$set" "$count" >"$numbers"
    echo "== set $set: $count numbers"

    "$factor_lines" <"$numbers" | to_factor_format >"$work/ours.txt"
    factor <"$numbers" >"$work/theirs.txt"
    if ! cmp -s "$work/ours.txt" "$work/theirs.txt"; then
        echo "factor_lines and factor disagree on $set:" >&2
        diff "$work/ours.txt" "$work/theirs.txt" | head -n 10 >&2
        exit 1
    fi
    echo "factor_lines and factor agree on all $count numbers"
    commands=(-n factor_lines "$factor_lines < $numbers" -n factor "factor < $numbers")
    if [ -n "$baseline" ]; then
        if ! "$baseline" <"$numbers" | cmp -s - <("$factor_lines" <"$numbers"); then
            echo "factor_lines and $baseline disagree on $set" >&2
            exit 1
        fi
        echo "factor_lines and the baseline write the same lines"
        commands+=(-n baseline "$baseline < $numbers")
    fi

    hyperfine --style basic --output pipe --warmup 1 --runs "$runs" \
        --export-csv "$work/times.csv" "${commands[@]}"
    # CSV columns: command, mean, stddev, median, user, system, min, max.
    awk -F, '$1 == "factor_lines" { ours = $2 } $1 == "factor" { theirs = $2 }
        $1 == "baseline" { old = $2 }
        END {
            printf "factor_lines is %.1f times faster than factor\n", theirs / ours
            if (old) printf "factor_lines is %.2f times faster than the baseline\n", old / ours
        }' "$work/times.csv"
done

#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets and runs each for a bounded time.
# Exits non-zero when any target finds a crash, a broken invariant, a leak or a hang.
# Usage: fuzz/run.sh [seconds per target] [worker processes per target]   (default: 60 1)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
workers=${2:-1}

scripts/setup-debian.sh fuzz
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# Target name and the longest input worth trying: a text field's worth for StrToInt, an
# option byte and two of them for the Ok command.
run() {
    local name=$1 max_len=$2
    local corpus=build/fuzz/corpus/$name findings=build/fuzz/findings/$name
    local parallel=()
    [ "$workers" -gt 1 ] && parallel=(-fork="$workers")
    mkdir -p "$corpus" "$findings"
    echo "== ${name}_fuzz: $seconds s, $workers worker(s); findings go to $findings/"
    "build/fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -dict=fuzz/integer.dict -artifact_prefix="$findings/" -print_final_stats=1 \
        "${parallel[@]}" "$corpus" "fuzz/corpus/$name"
}

status=0
run strtoint 64 || status=1
run okcommand 128 || status=1
exit $status

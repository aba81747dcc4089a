#!/usr/bin/env bash
# CI in stages, each of which can be run alone on a fresh machine (it installs and builds what it
# needs). Every stage asked for runs even when an earlier one fails; the summary at the end says
# which passed, and the exit status is non-zero when any failed.
# Usage: scripts/ci.sh [STAGE]...   (default: every stage, in this order)
#   linux     the README's test command (scripts/test.sh)
#   sanitize  the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   windows   the Windows builds, their tests under Wine and their installers (scripts/windows.sh)
#   bench     a short run of each benchmark and timing script
#   long      the checks over whole ranges: the strong test's base table, Factorize on every
#             magnitude, a minute of each fuzz target
#   release   the test command and the Windows stage again on Debian 13, in a fresh root with
#             only a new machine's packages (scripts/on-release.sh)
set -uo pipefail
cd "$(dirname "$0")/.."
stages=(linux sanitize windows bench long release)
[ $# -gt 0 ] || set -- "${stages[@]}"
for stage in "$@"; do
    [[ " ${stages[*]} " == *" $stage "* ]] || { echo "usage: $0 [${stages[*]}]..." >&2; exit 2; }
done

# The release build with its tools and benchmarks, for the stages that run them.
default_build() {
    scripts/setup-debian.sh test &&
        cmake --preset default &&
        cmake --build --preset default -j"$(nproc)"
}

stage_linux() { bash scripts/test.sh; }
stage_sanitize() { bash scripts/test.sh sanitize; }
stage_windows() { bash scripts/windows.sh; }

stage_bench() {
    default_build &&
        build/default/bench/okcommand_bench --benchmark_min_time=0.01 &&
        QT_QPA_PLATFORM=offscreen build/default/bench/window_timings &&
        COUNT=20000 RUNS=2 bash bench/compare-factor.sh build/default &&
        RUNS=3 bash bench/first-ok.sh build/default &&
        RUNS=3 bash bench/startup.sh build/default &&
        RUNS=1 PRESSES=3 PEERS= bash bench/press.sh build/default
}

stage_long() {
    default_build &&
        build/default/tools/primebases/prime_bases && # the base table over its whole range
        # Factorize on every magnitude, with the kernel this machine runs (the sample misses
        # faults).
        build/default/tools/wholerange/factorize_wholerange --kernel chosen &&
        bash fuzz/run.sh 60 # a minute of fuzzing for each fuzz target
}

stage_release() {
    # Always the fresh root of the build folder, never one named for other runs; the old one goes
    # first, without crossing into anything still mounted in it.
    unset NODNOK_RELEASE_ROOT
    rm -rf --one-file-system build/release-trixie &&
        bash scripts/on-release.sh trixie 'bash scripts/test.sh && bash scripts/windows.sh'
}

declare -A result
failed=0
for stage in "$@"; do
    echo "=== stage $stage"
    start=$SECONDS
    if ("stage_$stage"); then
        result[$stage]="passed"
    else
        result[$stage]="FAILED"
        failed=1
    fi
    result[$stage]+=" in $((SECONDS - start)) s"
done
echo "=== summary"
for stage in "$@"; do
    echo "$stage: ${result[$stage]}"
done
exit "$failed"

# Shell helpers for the benchmark scripts that time programs on a private Xvfb: the session of
# testsupport/session.sh, with the programs pinned to one core and the server to the core
# before it where the machine has them. Source it under `set -euo pipefail`.

# shellcheck source=../testsupport/session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../testsupport/session.sh"

# Sets pin_programs and pin_server to the taskset prefixes for core $1 and the core before it,
# or leaves both empty (not pinned) where the machine lacks them.
pin_to_core() {
    pin_programs=()
    pin_server=()
    if taskset -c "$1" true 2>/dev/null && taskset -c "$(($1 - 1))" true 2>/dev/null; then
        pin_programs=(taskset -c "$1")
        pin_server=(taskset -c "$(($1 - 1))")
    fi
}

# A scratch session with its own Xvfb, pinned as pin_to_core set it, its runtime folder in the
# scratch folder.
start_bench_session() {
    command -v Xvfb >/dev/null || { echo "missing Xvfb: run scripts/setup-debian.sh" >&2; exit 1; }
    new_session
    start_xvfb 1280x1024 "${pin_server[@]}"
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
}

#!/usr/bin/env bash
# Installs what the tests need, builds and runs every test.
# Usage: scripts/test.sh [default|sanitize]   (CMake preset; default: release build)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

scripts/setup-debian.sh test
cmake --preset "$preset"
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)"

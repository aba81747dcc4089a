#!/usr/bin/env bash
# Installs what building and running need, builds the release program alone and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh run
cmake --preset program
cmake --build --preset program -j"$(nproc)"
exec build/program/app/nodnok "$@"

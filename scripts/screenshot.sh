#!/usr/bin/env bash
# Renders the window after a typical Ok into docs/screenshot.png (offscreen, no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh test
cmake --preset default
cmake --build --preset default -j"$(nproc)" --target window_screenshot
QT_QPA_PLATFORM=offscreen build/default/tools/screenshot/window_screenshot docs/screenshot.png
echo "wrote docs/screenshot.png"

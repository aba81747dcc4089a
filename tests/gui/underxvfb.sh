#!/usr/bin/env bash
# Runs a window test program through Qt's xcb platform on an Xvfb of its own (1280 x 1024),
# where no window manager runs but what the test brings.
# Usage: underxvfb.sh PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/../../testsupport/session.sh"
new_session
start_xvfb 1280x1024
QT_QPA_PLATFORM=xcb "$@"

#!/bin/sh
# Validates a desktop entry and fails on anything desktop-file-validate reports, hints included:
# it exits 0 after a hint, such as one for an entry that would show twice in the menus.
# Usage: validate-desktop.sh FILE
report=$(desktop-file-validate "$1" 2>&1)
status=$?
[ -z "$report" ] || printf '%s\n' "$report" >&2
[ "$status" -eq 0 ] && [ -z "$report" ]

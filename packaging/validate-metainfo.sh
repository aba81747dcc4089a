#!/usr/bin/env bash
# Validates AppStream metadata offline with appstreamcli: a metainfo file, or with --tree the
# metadata of an unpacked installation tree. Any issue about a deprecated element fails too,
# whatever its severity: AppStream reports those as information only.
# Usage: validate-metainfo.sh [--tree] PATH [HOMEPAGE]
# A build given no homepage names none (packaging/README.md); AppStream 1.0 reports that as the
# warning url-homepage-missing, which fails validation, and 0.16 says nothing. Without HOMEPAGE
# that issue alone is accepted; any other warning or error fails, as does the missing homepage
# when one was given.
set -euo pipefail
command=validate
[ "$1" = --tree ] && { command=validate-tree; shift; }
path=$1
homepage=${2:-}

status=0
report=$(appstreamcli "$command" --no-net "$path" 2>&1) || status=$?
echo "$report"
if grep -Eq '^[[:space:]]*[EWIP]: .*-deprecated' <<<"$report"; then
    echo "FAIL: deprecated metadata" >&2
    exit 1
fi
[ "$status" -ne 0 ] || exit 0
[ -z "$homepage" ] || exit "$status"
failing=$(grep -E '^[[:space:]]*[EW]: ' <<<"$report" || true)
[ -n "$failing" ] && ! grep -qv ': url-homepage-missing$' <<<"$failing" || exit "$status"
echo "accepted: no homepage was given, and the metadata names none"

#!/bin/sh
# Runs a Windows program under Wine in the prefix of the build folder that holds it (the folder
# with CMakeCache.txt, found upward from the program): wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -eu
build=$(dirname "$(readlink -f "$1")")
while [ ! -f "$build/CMakeCache.txt" ]; do
    if [ "$build" = / ]; then
        echo "wine-run.sh: $1 is not inside a build folder" >&2
        exit 2
    fi
    build=$(dirname "$build")
done
. "$(dirname "$(readlink -f "$0")")/wine-prefix.sh"
wine_prefix_use "$build"
wine_prefix_start
exec wine "$@"

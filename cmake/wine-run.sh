#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix, quietly, and ends it
# (with the prefix's Wine server) when it runs longer than GLYPHANE_WINE_TIMEOUT
# seconds (600 by default), so that a hung program fails the test instead of
# stopping the run. Usage: wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -uo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine=$(command -v wine64 || command -v /usr/lib/wine/wine64 || command -v wine)
timeout --kill-after=10 "${GLYPHANE_WINE_TIMEOUT:-600}" "$wine" "$@"
status=$?
if ((status == 124 || status == 137)); then
    echo "error: $1 did not end within ${GLYPHANE_WINE_TIMEOUT:-600} s under Wine; stopped" >&2
    WINEPREFIX=$prefix wineserver -k 2>/dev/null
fi
exit "$status"

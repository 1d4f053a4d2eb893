#!/usr/bin/env bash
# The Windows build: cross-builds the windows preset with MinGW-w64 and runs
# its tests under Wine, in a Wine prefix of its own inside the build folder.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

ensure_packages "${WINDOWS_PACKAGES[@]}"
build_preset windows

# Wine makes its prefix on first use; made here once, with a time limit, so
# that no test waits for it. Without a display, Wine's start-up shows nothing.
prefix=$GLYPHANE_ROOT/build/windows/wineprefix
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f $prefix/system.reg ]]; then
    echo "Making the Wine prefix $prefix"
    mkdir -p "$prefix"
    # The registry reaches the disk when the prefix's Wine server ends.
    if ! DISPLAY='' timeout 300 wineboot --init >/dev/null 2>&1 ||
        ! timeout 60 wineserver -w || [[ ! -f $prefix/system.reg ]]; then
        echo "error: Wine could not make its prefix in $prefix (wineboot failed or took over 5 minutes)" >&2
        exit 1
    fi
fi

# The window test needs a display: a virtual one, stopped at the end with
# the prefix's Wine server.
start_virtual_display
finish() {
    wineserver -k 2>/dev/null || true
    stop_virtual_display
}
trap finish EXIT

cd "$GLYPHANE_ROOT"
# Wine's server now and then drops a test's connection ("recvmsg:
# Connection reset by peer"); such a test runs once more.
if ! ctest --preset windows --parallel 2 --repeat until-pass:2; then
    echo "error: the Windows tests failed under Wine (ctest --preset windows shows them)" >&2
    exit 1
fi

#!/usr/bin/env bash
# Starts the Windows program under Wine from the demo folder on a virtual
# display and saves a PNG of its window.
#   scripts/screenshot-windows.sh [OUTPUT]     (default docs/screenshot-windows.png)
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

output=$(realpath -m "${1:-$GLYPHANE_ROOT/docs/screenshot-windows.png}")
ensure_packages "${WINDOWS_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
build_preset windows --target glyphane

# The demo's game folder as Wine shows it: drive Z: is the root folder.
demo=$GLYPHANE_ROOT/build/windows/demo
mkdir -p "$demo/game"
: >"$demo/game/sp_pak2.pk3"
printf 'Z:%s\\\r\n' "$(tr / '\\' <<<"$demo/game")" >"$demo/gly.cfg"

export WINEPREFIX=$GLYPHANE_ROOT/build/windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$(dirname "$output")"
start_virtual_display
(cd "$demo" && exec timeout 120 wine "$GLYPHANE_ROOT/build/windows/app/win32/glyphane.exe") &
program=$!
window=$(wait_for_main_window 60)
if [[ -n $window ]]; then
    sleep 2  # let the window paint
    import -window "$window" "png:$output"
else
    echo "warning: the main window did not show within 60 s; saving the whole screen" >&2
    import -window root "png:$output"
fi
wineserver -k 2>/dev/null || true
wait "$program" 2>/dev/null || true
stop_virtual_display
echo "Screenshot: $output"

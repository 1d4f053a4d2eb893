#!/usr/bin/env bash
# Starts the Windows program under Wine from the demo folder on a virtual
# display and saves a PNG of its window.
#   scripts/screenshot-windows.sh [OUTPUT [FRAMESET]]     (default
#   docs/screenshot-windows.png, and the demo frameset
#   tests/data/view_actions.gly loaded)
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

output=$(realpath -m "${1:-$GLYPHANE_ROOT/docs/screenshot-windows.png}")
frameset=$(realpath "${2:-$GLYPHANE_ROOT/tests/data/view_actions.gly}")
ensure_packages "${WINDOWS_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
build_preset windows --target glyphane

# A folder or file as Wine shows it: drive Z: is the root folder.
windows_path() { printf 'Z:%s' "$(tr / '\\' <<<"$1")"; }
# The demo's game folder, with the game's file but no glyph picture.
demo=$GLYPHANE_ROOT/build/windows/demo
mkdir -p "$demo/game"
empty_pack >"$demo/game/sp_pak2.pk3"
printf '%s\\\r\n' "$(windows_path "$demo/game")" >"$demo/gly.cfg"

export WINEPREFIX=$GLYPHANE_ROOT/build/windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$(dirname "$output")"
start_virtual_display
(cd "$demo" && exec timeout 120 wine "$GLYPHANE_ROOT/build/windows/app/win32/glyphane.exe" \
    "$(windows_path "$frameset")") &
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

#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it.
#
# The program reads gly.cfg (the game's folder) from the folder it starts in.
# Started from a folder without gly.cfg it runs from the demo folder instead,
# unless GLYPHANE_DEMO=0, when it asks for the game's drive as usual.
# Without a display it runs on a virtual one and saves a screenshot.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

has_display() { [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; }

packages=("${BUILD_PACKAGES[@]}")
has_display || packages+=("${DISPLAY_PACKAGES[@]}")
ensure_packages "${packages[@]}"
build_preset release --target glyphane

folder=$PWD
if [[ ! -f $folder/gly.cfg && ${GLYPHANE_DEMO:-1} != 0 ]]; then
    folder=$(demo_folder)
    echo "No gly.cfg in $PWD: starting the demo from $folder,"
    echo "whose game folder is $folder/game (exported scripts go there)."
    echo "To use your game, see \"The demo, and using your game\" in README.md."
fi

if has_display; then
    cd "$folder"
    exec "$RELEASE_BINARY"
fi

screenshot=$GLYPHANE_ROOT/build/release/screenshot.png
echo "No display: starting the window on a virtual display (Xvfb)."
screenshot_on_virtual_display "$folder" "$screenshot"
echo "Screenshot: $screenshot"

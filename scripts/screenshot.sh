#!/usr/bin/env bash
# Starts the program from the demo folder on a virtual display, the way
# run.sh does without a display, and saves a PNG of its window.
#   scripts/screenshot.sh [OUTPUT [FRAMESET]]     (default docs/screenshot.png, and
#   the demo frameset docs/screenshot.gly loaded)
# The frame list's first frame is clicked, so that the name editor and the
# Game View show its name: the default's is longer than the scoreboard row,
# whose cut the Game View marks and the status bar tells.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

output=$(realpath -m "${1:-$GLYPHANE_ROOT/docs/screenshot.png}")
ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" xdotool
build_preset release --target glyphane
frameset=$(realpath "${2:-$GLYPHANE_ROOT/docs/screenshot.gly}")

# The first row of the frame list, in the window's pixels under Xvfb: the
# menu bar, then the list's group and the list.
first_row=(60 58)
before_screenshot() {
    xdotool mousemove --window "$1" "${first_row[@]}" click 1
    sleep 4  # the start-up note gives the status bar back to the name's status
}

screenshot_on_virtual_display "$(demo_folder)" "$output" "$frameset"
echo "Screenshot: $output"

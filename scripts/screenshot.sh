#!/usr/bin/env bash
# Starts the program from the demo folder on a virtual display, the way
# run.sh does without a display, and saves a PNG of its window.
#   scripts/screenshot.sh [OUTPUT [FRAMESET]]     (default docs/screenshot.png, and
#   the demo frameset tests/data/view_actions.gly loaded)
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

output=$(realpath -m "${1:-$GLYPHANE_ROOT/docs/screenshot.png}")
ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
build_preset release --target glyphane
frameset=$(realpath "${2:-$GLYPHANE_ROOT/tests/data/view_actions.gly}")
screenshot_on_virtual_display "$(demo_folder)" "$output" "$frameset"
echo "Screenshot: $output"

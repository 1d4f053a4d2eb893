#!/usr/bin/env bash
# Makes the animated pictures of the demo name in README.md from the demo
# folder, through the same export as "Export Animation...": docs/name.gif
# (the scoreboard row's cells) and docs/game-view.gif (the Game View).
#   scripts/demo_animation.sh [CELLS.gif GAME-VIEW.gif]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

output=$(realpath -m "${1:-$GLYPHANE_ROOT/docs/name.gif}")
game_view=$(realpath -m "${2:-$GLYPHANE_ROOT/docs/game-view.gif}")
ensure_packages "${BUILD_PACKAGES[@]}"
build_preset release --target demo_animation
cd "$(demo_folder)"
QT_QPA_PLATFORM=offscreen "$GLYPHANE_ROOT/build/release/bench/demo_animation" "$output" "$game_view"
echo "Animated pictures: $output $game_view"

#!/usr/bin/env bash
# Makes docs/name.gif, the animated picture of the demo name in README.md,
# from the demo folder, through the same export as "Export Animation...".
#   scripts/demo_animation.sh [OUTPUT]     (default docs/name.gif)
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

output=$(realpath -m "${1:-$GLYPHANE_ROOT/docs/name.gif}")
ensure_packages "${BUILD_PACKAGES[@]}"
build_preset release --target demo_animation
cd "$(demo_folder)"
QT_QPA_PLATFORM=offscreen "$GLYPHANE_ROOT/build/release/bench/demo_animation" "$output"
echo "Animated picture: $output"

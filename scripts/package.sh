#!/usr/bin/env bash
# Builds the Debian package build/release/glyphane_<version>_<arch>.deb from
# the optimised build. Install it with: sudo apt install ./build/release/glyphane_*.deb
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
build_preset release
cd "$GLYPHANE_ROOT"
cpack --preset release
ls "$GLYPHANE_ROOT"/build/release/glyphane_*.deb

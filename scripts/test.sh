#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer (the ci preset) and runs every test.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
build_preset ci

# Further test steps (such as bounded fuzzing runs) go in scripts/test.d/*.sh.
# Each runs here from the repository root, after the build and before ctest,
# and a failing step fails the run.
shopt -s nullglob
for step in "$GLYPHANE_ROOT"/scripts/test.d/*.sh; do
    echo "== $step"
    (cd "$GLYPHANE_ROOT" && bash "$step")
done

cd "$GLYPHANE_ROOT"
ctest --preset ci --parallel "$(nproc)"

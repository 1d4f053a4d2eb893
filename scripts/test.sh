#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer (the ci preset) and runs every test: the Linux
# tests first, then the further steps of scripts/test.d/*.sh in name order
# (lint, fuzzing, the Windows build under Wine). Needs neither git nor a
# .git folder, so it runs from an unpacked source archive as well.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
cd "$GLYPHANE_ROOT"

shopt -s nullglob
further_steps=(scripts/test.d/*.sh)
step_count=$((3 + ${#further_steps[@]}))
step_number=0
run_start=$SECONDS

# Names the step as it starts, runs it, and says how long it took; a failing
# step fails the run.
step() {
    local name=$1 start=$SECONDS
    shift
    step_number=$((step_number + 1))
    echo "== step $step_number of $step_count: $name"
    "$@"
    echo "== step $step_number of $step_count done in $((SECONDS - start)) s: $name"
}

step "the Debian packages the build and the tests use" ensure_packages "${BUILD_PACKAGES[@]}"
step "the ci build (cmake --preset ci)" build_preset ci
step "the Linux tests (ctest --preset ci)" ctest --preset ci --parallel "$(nproc)"
# Further test steps go in scripts/test.d/*.sh. Each runs here from the
# repository root, after the Linux tests.
for further in "${further_steps[@]}"; do
    step "$further" bash "$further"
done
echo "== all $step_count steps passed in $((SECONDS - run_start)) s"

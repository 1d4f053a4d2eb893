#!/usr/bin/env bash
# A bounded fuzzing run of every reader of outside bytes (20 s per target);
# `scripts/fuzz.sh 600` is the long run.
set -euo pipefail
exec ./scripts/fuzz.sh "${GLYPHANE_FUZZ_SECONDS:-20}"

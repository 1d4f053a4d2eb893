#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for a bounded time.
# Fails when any target finds a crash, a leak, a timeout or a broken property;
# the input that did it is kept in build/fuzz/artifacts/.
#
#   scripts/fuzz.sh            # 30 s per target
#   scripts/fuzz.sh 600        # 10 minutes per target (or GLYPHANE_FUZZ_SECONDS=600)
#   scripts/fuzz.sh 60 frameset_fuzz leading_number_fuzz   # only these targets
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

SECONDS_PER_TARGET=${1:-${GLYPHANE_FUZZ_SECONDS:-30}}
shift $(($# > 0 ? 1 : 0))
if ! [[ $SECONDS_PER_TARGET =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [SECONDS_PER_TARGET] [TARGET...]" >&2
    exit 2
fi

FUZZ_PACKAGES=(clang libclang-rt-14-dev)
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

SOURCE=$GLYPHANE_ROOT/tests/fuzz
BUILD=$GLYPHANE_ROOT/build/fuzz

if (($# > 0)); then
    TARGETS=("$@")
else
    TARGETS=()
    for source in "$SOURCE"/*_fuzz.cpp; do
        TARGETS+=("$(basename "$source" .cpp)")
    done
fi

# Optimised but with assertions and line numbers in the reports.
CC=clang CXX=clang++ cmake -S "$GLYPHANE_ROOT" -B "$BUILD" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DGLYPHANE_FUZZ=ON -DGLYPHANE_TESTS=OFF -DGLYPHANE_SANITIZE=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target "${TARGETS[@]}"

mkdir -p "$BUILD/artifacts" "$BUILD/logs"
failed=()
for target in "${TARGETS[@]}"; do
    name=${target%_fuzz}
    corpus=$BUILD/corpus/$name
    mkdir -p "$corpus"
    seeds=("$GLYPHANE_ROOT/tests/data")
    [[ -d $SOURCE/corpus/$name ]] && seeds+=("$SOURCE/corpus/$name")
    options=(
        -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048
        -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$name-"
    )
    [[ -f $SOURCE/$name.dict ]] && options+=(-dict="$SOURCE/$name.dict")
    log=$BUILD/logs/$name.log
    echo "== $target: ${SECONDS_PER_TARGET} s"
    if "$BUILD/tests/fuzz/$target" "${options[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
        echo "   passed: ${runs:-?} inputs, corpus of $(find "$corpus" -type f | wc -l) files"
    else
        failed+=("$target")
        echo "   FAILED, log: $log" >&2
        grep -E -A12 'ERROR: |property broken|SUMMARY|Test unit written' "$log" >&2 || tail -n 40 "$log" >&2
    fi
done

if ((${#failed[@]} > 0)); then
    echo "fuzzing failed: ${failed[*]}" >&2
    exit 1
fi
echo "fuzzing passed: ${#TARGETS[@]} targets"

#!/usr/bin/env bash
# The project's format (.clang-format) on every source file, and clang-tidy's
# fault-finding checks (.clang-tidy) on the window-free core, with the
# compile commands of the ci build made just before.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
ensure_packages clang-format clang-tidy

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "clang-format: every source file in the project's format"

mapfile -t core_sources < <(git ls-files 'name/*.cpp' 'frames/*.cpp' 'effects/*.cpp' \
    'files/*.cpp' 'app/*.cpp' | grep -v -e '/ui/' -e '/win32/')
printf '%s\n' "${core_sources[@]}" |
    xargs -P "$(nproc)" -n 4 clang-tidy -p build/ci --quiet 2> >(grep -v 'warnings generated' >&2)
echo "clang-tidy: ${#core_sources[@]} core sources clean"

#!/usr/bin/env bash
# The project's format (.clang-format) on every source file, and clang-tidy's
# fault-finding checks (.clang-tidy) on the window-free core, with the
# compile commands of the ci build made just before.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
ensure_packages clang-format clang-tidy
cd "$GLYPHANE_ROOT"

# The project's own files below the given folders (the whole tree by
# default) whose names match the find tests given, without git: the folders
# .gitignore leaves out are left out too, so that a checkout and an unpacked
# source archive are checked alike.
project_files() {
    local folders=()
    while (($# > 0)) && [[ $1 != -* ]]; do
        folders+=("$1")
        shift
    done
    find "${folders[@]:-.}" \( -path ./build -o -path ./demo -o -name .git \) -prune -o \
        -type f \( "$@" \) -print | sed 's|^\./||' | LC_ALL=C sort
}

project_files -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
echo "clang-format: every source file in the project's format"

mapfile -t core_sources < <(project_files name frames effects files app -name '*.cpp' |
    grep -v -e '/ui/' -e '/win32/')
printf '%s\n' "${core_sources[@]}" |
    xargs -P "$(nproc)" -n 4 clang-tidy -p build/ci --quiet 2> >(grep -v 'warnings generated' >&2)
echo "clang-tidy: ${#core_sources[@]} core sources clean"

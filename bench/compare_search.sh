#!/usr/bin/env bash
# Times the game search against bfs and GNU find on a synthetic drive
# (200,000 files in about 20,000 folders), warm and cold, with the same rules
# (skip names beginning with ".", ignore letter case, regular files only, no
# links followed). Checks first that the search finds the same files as find,
# in the same walking order.
#
# Usage: bench/compare_search.sh [TREE [RUNS]]
#   TREE  where the synthetic tree is built (kept for later runs);
#         default ${TMPDIR:-/tmp}/glyphane-search-tree
#   RUNS  timed runs of each finder, warm; default 11 (COLD_RUNS, default 5)
# BUILD_DIR (default build/bench) is where search_cli is built, in Release.
# BENCH_PRIORITY=1 runs the finders at the highest scheduling priority, in a
# session of their own (needs root): on a machine shared with other work that
# comes close to timing them on an idle one.
set -euo pipefail

if [ "${BENCH_PRIORITY:-0}" = 1 ] && [ -z "${BENCH_OWN_SESSION:-}" ]; then
  BENCH_OWN_SESSION=1 exec setsid --wait "$0" "$@"
fi
if [ -n "${BENCH_OWN_SESSION:-}" ]; then
  # The session's scheduling group, where the system has them; the process too.
  { echo -20 >/proc/self/autogroup && renice -n -20 $$ >/dev/null; } 2>/dev/null ||
    echo "note: the priority could not be raised; timing at normal priority"
fi

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build/bench}
tree=${1:-${TMPDIR:-/tmp}/glyphane-search-tree}
runs=${2:-11}
cold_runs=${COLD_RUNS:-5}
name=sp_pak2.pk3

command -v bfs >/dev/null || { echo "bfs is missing: apt-get install bfs" >&2; exit 1; }
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGLYPHANE_BENCH=ON \
  -DGLYPHANE_TESTS=OFF >/dev/null
cmake --build "$build" --target search_cli -j2 >/dev/null
cli=$build/bench/search_cli

if [ ! -e "$tree/.complete" ]; then
  echo "Building the synthetic tree in $tree ..."
  rm -rf "$tree"
  "$cli" make-tree "$tree"
  touch "$tree/.complete"
fi

ours() { "$cli" search "$tree" || true; }
with_bfs() { bfs -nohidden "$tree" -iname "$name" -type f 2>/dev/null || true; }
with_find() { find "$tree" -name '.*' -prune -o -iname "$name" -type f -print 2>/dev/null || true; }
finders=(ours with_bfs with_find)

# --- Same matches, same order -------------------------------------------------
# The search reports only the last match. Hiding find's last match and
# searching again, until none is left, compares the whole sequence.
hidden=()
restore() { for file in "${hidden[@]}"; do mv "$file.hidden-by-bench" "$file"; done; hidden=(); }
trap restore EXIT

if [ "$(with_find | sort)" != "$(with_bfs | sort)" ]; then
  echo "find and bfs disagree on the matches" >&2; exit 1
fi
matches=$(with_find | wc -l)
while :; do
  expected=$(with_find | tail -n 1)
  got=$(ours)
  if [ "$got" != "$expected" ]; then
    echo "MISMATCH after hiding ${#hidden[@]} matches: find gives '$expected', ours '$got'" >&2
    exit 1
  fi
  [ -z "$expected" ] && break
  mv "$expected" "$expected.hidden-by-bench"
  hidden+=("$expected")
done
restore
echo "Same $matches matches in the same order as find; the last one: $(ours)"

# --- Timing -------------------------------------------------------------------
now_us() { echo "${EPOCHREALTIME/./}"; }
elapsed_ms() {  # runs a finder, prints its wall time in milliseconds
  local start end
  start=$(now_us)
  "$@" >/dev/null
  end=$(now_us)
  echo $(((end - start) / 1000))
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

declare -A warm cold
for finder in "${finders[@]}"; do "$finder" >/dev/null; done  # fills the caches
for ((run = 0; run < runs; run++)); do
  for finder in "${finders[@]}"; do warm[$finder]+="$(elapsed_ms "$finder") "; done
done

can_drop=false
if { echo 3 >/proc/sys/vm/drop_caches; } 2>/dev/null; then can_drop=true; fi
if $can_drop; then
  for ((run = 0; run < cold_runs; run++)); do
    for finder in "${finders[@]}"; do
      sync
      echo 3 >/proc/sys/vm/drop_caches
      cold[$finder]+="$(elapsed_ms "$finder") "
    done
  done
fi

folders=$(find "$tree" -name '.*' -prune -o -type d -print | wc -l)
files=$(find "$tree" -name '.*' -prune -o -type f -print | wc -l)
echo "Tree: $folders folders and $files files to walk; $(nproc) cores;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg);" \
  "$([ -n "${BENCH_OWN_SESSION:-}" ] && echo "raised" || echo "normal") priority"
printf '%-10s %10s %10s   (median ms of %d warm, %d cold runs)\n' finder warm cold "$runs" \
  "$($can_drop && echo "$cold_runs" || echo 0)"
declare -A warm_median cold_median
for finder in "${finders[@]}"; do
  # shellcheck disable=SC2086  # the runs are a list of numbers
  warm_median[$finder]=$(median ${warm[$finder]})
  cold_median[$finder]=-
  # shellcheck disable=SC2086
  $can_drop && cold_median[$finder]=$(median ${cold[$finder]})
  printf '%-10s %10s %10s\n' "$finder" "${warm_median[$finder]}" "${cold_median[$finder]}"
done
echo "ours / bfs:  warm $(ratio "${warm_median[ours]}" "${warm_median[with_bfs]}") (goal 0.50 at most)"
if $can_drop; then
  echo "ours / bfs:  cold $(ratio "${cold_median[ours]}" "${cold_median[with_bfs]}") (goal 0.75 at most)"
else
  echo "cold runs skipped: dropping the page cache needs root (/proc/sys/vm/drop_caches)"
fi
echo "ours / find: warm $(ratio "${warm_median[ours]}" "${warm_median[with_find]}")" \
  "$($can_drop && echo "cold $(ratio "${cold_median[ours]}" "${cold_median[with_find]}")")"

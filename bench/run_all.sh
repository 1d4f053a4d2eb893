#!/usr/bin/env bash
# Builds the benchmarks in Release, runs them all and prints one table: the
# game search against find and bfs, the frame list and effect timings on full
# lists against the 16.7 ms frame of a 60 Hz screen, frameset load and save of
# 1000 frames, the export of 1001 frames, the Game View's frame at 3x and its
# 1001-frame GIF against their goals, and the program's start-up time and
# peak memory against a Qt Widgets window that does nothing.
#
# Usage: bench/run_all.sh
#   BUILD_DIR  the Release build (default build/bench-rel); the raw results
#              and logs go to its folder bench-results/
#   STARTS     starts of each program for start-up time and memory (default 30)
# The search comparison keeps its synthetic tree between runs and times cold
# runs too when the page cache can be dropped; BENCH_PRIORITY=1 reaches it (see
# compare_search.sh).
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

build=${BUILD_DIR:-$GLYPHANE_ROOT/build/bench-rel}
starts=${STARTS:-30}
results=$build/bench-results

ensure_packages "${BUILD_PACKAGES[@]}" bfs time python3
# Optional: without hyperfine the alternating starts below give the times too.
ensure_packages hyperfine || echo "hyperfine could not be installed: timing the starts in a loop"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

echo "== Building $build (Release)"
cmake -S "$GLYPHANE_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGLYPHANE_BENCH=ON \
    -DGLYPHANE_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null
rm -rf "$results"
mkdir -p "$results"

export QT_QPA_PLATFORM=offscreen
for program in "$build"/bench/*_bench; do
    name=$(basename "$program")
    echo "== $name"
    "$program" --benchmark_out="$results/$name.json" --benchmark_out_format=json \
        >"$results/$name.log" 2>&1 || echo "$name failed: see $results/$name.log" >&2
done

echo "== compare_search.sh"
if ! BUILD_DIR=$build "$GLYPHANE_ROOT/bench/compare_search.sh" >"$results/compare_search.log" 2>&1; then
    echo "compare_search.sh failed: see $results/compare_search.log" >&2
fi

# --- Start-up and peak memory ---------------------------------------------------
# The programs start from a working folder whose gly.cfg names a game folder,
# show their window and quit as soon as their event loop runs. The baseline
# is a window that does nothing; "label" is a window of one text label, for
# the share that showing any text takes.
echo "== start-up and peak memory, $starts starts each"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game"
empty_pack >"$work/game/sp_pak2.pk3"
printf '%s\r\n' "$work/game/" >"$work/gly.cfg"
export GLYPHANE_QUIT_AFTER_SHOW=1
names=(glyphane baseline label)
declare -A commands=(
    [glyphane]="$build/glyphane"
    [baseline]="$build/bench/baseline_window"
    [label]="$build/bench/baseline_window --with-label"
)
# Sets the array `command` to the command line of program $1.
command_of() { read -ra command <<<"${commands[$1]}"; }
cd "$work"
for name in "${names[@]}"; do
    command_of "$name"
    if ! timeout 60 "${command[@]}" >/dev/null 2>&1; then
        echo "error: $name did not start and quit by itself" >&2
        exit 1
    fi
done
if command -v hyperfine >/dev/null; then
    hyperfine_commands=()
    for name in "${names[@]}"; do hyperfine_commands+=(-n "$name" "${commands[$name]}"); done
    hyperfine --shell=none --warmup 3 --runs "$starts" --export-json "$results/startup.json" \
        "${hyperfine_commands[@]}" >"$results/startup.log" 2>&1
fi
# Alternating starts, so that a change of the machine's load hits all alike:
# wall, user and system seconds, and peak resident kilobytes of each start.
for ((run = 0; run < starts; run++)); do
    for name in "${names[@]}"; do
        command_of "$name"
        /usr/bin/time -a -o "$results/time-$name.txt" -f '%e %U %S %M' "${command[@]}" \
            >/dev/null 2>&1
    done
done
# Instructions of one start, a figure that the machine's load does not change.
if command -v valgrind >/dev/null; then
    for name in "${names[@]}"; do
        command_of "$name"
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "${command[@]}" 2>&1 |
            awk '/Collected/ { print $NF }' >"$results/instructions-$name.txt"
    done
fi
cd "$GLYPHANE_ROOT"

# --- The table ------------------------------------------------------------------
RESULTS=$results LOAD_BEFORE=$load_before STARTS=$starts python3 - <<'EOF' | tee "$results/table.md"
import json, os, re, statistics, time
from pathlib import Path

results = Path(os.environ["RESULTS"])
FRAME_MS = 1000 / 60
rows = []

def row(measure, figure, reference, ratio, goal, met):
    rows.append((measure, figure, reference, ratio, goal, met))

def yes_no(ok):
    return "yes" if ok else "**no**"

# Game search: the median milliseconds of each finder, warm and cold.
search_log = results / "compare_search.log"
medians = {}
goals = {}
for line in search_log.read_text(errors="replace").splitlines() if search_log.exists() else []:
    m = re.match(r"^(ours|with_bfs|with_find)\s+(\S+)\s+(\S+)\s*$", line)
    if m:
        medians[m[1]] = {"warm": m[2], "cold": m[3]}
    m = re.match(r"^ours / bfs:\s+(warm|cold) \S+ \(goal (\S+) at most\)", line)
    if m:
        goals[m[1]] = float(m[2])
if "ours" not in medians:
    row("Game search", "no figures", "", "", "", "see compare_search.log")
for other, label in (("with_bfs", "bfs"), ("with_find", "find")):
    for kind in ("warm", "cold"):
        ours = medians.get("ours", {}).get(kind, "-")
        theirs = medians.get(other, {}).get(kind, "-")
        if ours == "-" or theirs == "-":
            if kind == "cold" and "ours" in medians:
                row(f"Game search, {kind}: ours / {label}", "skipped", "", "", "",
                    "the page cache cannot be dropped")
            continue
        ratio = float(ours) / float(theirs)
        goal = goals.get(kind) if label == "bfs" else None
        row(f"Game search, {kind}: ours / {label}", f"{ours} ms", f"{theirs} ms",
            f"{ratio:.2f}", f"<= {goal:.2f}" if goal else "",
            yes_no(ratio <= goal) if goal else "")

# Google Benchmark results: mean CPU and wall time, and the slowest single run.
NAMES = [
    ("FrameList/core/", "Frame list, 1000 frames, core: "),
    ("FrameList/view/", "Frame list, 1000 frames, view: "),
    ("BM_ApplyOn985FramesThroughView/", "Apply on 985 frames, view: "),
    ("BM_ApplyOn985Frames/", "Apply on 985 frames, core: "),
    ("BM_SaveFrameset1000/0", "Save frameset of 1000 frames, core"),
    ("BM_SaveFrameset1000/1", "Save frameset of 1000 frames, view"),
    ("BM_LoadFrameset1000/0", "Load frameset of 1000 frames, core"),
    ("BM_LoadFrameset1000/1", "Load frameset of 1000 frames, view"),
    ("BM_Export1001/0", "Export of 1001 frames, core"),
    ("BM_Export1001/1", "Export of 1001 frames, view"),
    ("BM_GameViewFrame3x", "Game View, one frame of a new name at 3x"),
    ("BM_GameLookGif1001", "Game-look GIF of 1001 frames at 3x, drawn, indexed and written"),
    ("BM_SearchWarm/", "Game search, warm walk of its own tree"),
    ("BM_SearchWarmWatched/", "Game search, warm walk, progress window polling"),
]
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

def measure_of(bench):
    name = bench["run_name"]
    for prefix, label in NAMES:
        if name.startswith(prefix):
            rest = name[len(prefix):].split("/min_time")[0]
            if bench.get("label"):
                rest = bench["label"]
            return label + (rest if label.endswith(": ") else "")
    return name

# The Game View's goals: the slowest run's CPU milliseconds.
GAME_VIEW_GOALS = {"BM_GameViewFrame3x": 2.0, "BM_GameLookGif1001": 1000.0}

for program in ("frame_list_bench", "effects_bench", "files_bench", "game_view_bench",
                "search_bench"):
    path = results / f"{program}.json"
    if not path.exists():
        row(program, "no figures", "", "", "", f"see {program}.log")
        continue
    for bench in json.loads(path.read_text())["benchmarks"]:
        measure = measure_of(bench)
        if bench.get("error_occurred"):
            row(measure, bench.get("error_message", "failed"), "", "", "", "**no**")
            continue
        unit = TO_MS[bench.get("time_unit", "ns")]
        cpu, wall = bench["cpu_time"] * unit, bench["real_time"] * unit
        if program == "search_bench":  # its walk runs on four threads: wall time only
            row(measure, f"{wall:.1f} ms wall", "", "", "", "")
            continue
        figure = f"{cpu:.2f} ms CPU, {wall:.2f} ms wall"
        worst = bench.get("worst_cpu_ms")
        if worst is not None:
            figure += f"; slowest {worst:.2f} ms CPU, {bench['worst_wall_ms']:.2f} ms wall"
        goal = GAME_VIEW_GOALS.get(bench["run_name"].split("/")[0])
        if goal is not None:
            row(measure, figure, "", "", f"slowest < {goal:g} ms CPU", yes_no(worst < goal))
        elif program in ("frame_list_bench", "effects_bench"):
            row(measure, figure, "16.7 ms frame", f"{worst / FRAME_MS:.2f}",
                "slowest < 16.7 ms CPU", yes_no(worst < FRAME_MS))
        else:
            row(measure, figure, "16.7 ms frame", f"{worst / FRAME_MS:.2f}", "", "")

# Start-up and peak memory against the window of one label.
def starts_of(name):
    path = results / f"time-{name}.txt"
    runs = []
    for line in path.read_text().splitlines() if path.exists() else []:
        fields = line.split()
        if len(fields) == 4 and not line.startswith("Command"):
            runs.append([float(f) for f in fields])
    return runs

names = ("glyphane", "baseline", "label")
timed = {name: starts_of(name) for name in names}
startup = results / "startup.json"
if startup.exists():
    hyper = {r["command"]: r for r in json.loads(startup.read_text())["results"]}
    wall = {n: hyper[n]["mean"] * 1e3 for n in names}
    cpu = {n: (hyper[n]["user"] + hyper[n]["system"]) * 1e3 for n in names}
    how = "hyperfine mean"
else:
    wall = {n: statistics.mean(r[0] for r in timed[n]) * 1e3 for n in names}
    cpu = {n: statistics.mean(r[1] + r[2] for r in timed[n]) * 1e3 for n in names}
    how = "mean"
rss = {n: statistics.median(r[3] for r in timed[n]) / 1024 for n in names}
instructions = {}
for name in names:
    path = results / f"instructions-{name}.txt"
    if path.exists() and path.read_text().strip():
        instructions[name] = int(path.read_text().split()[0].replace(",", "")) / 1e6

# Against the window that shows one line of text (the goal), then, for what
# showing any text costs, against the window that does nothing.
def against_label(measure, values, unit, goal):
    for reference, goal_here in (("label", goal), ("baseline", None)):
        ratio = values["glyphane"] / values[reference]
        row(measure + (", against the empty window" if reference == "baseline" else ""),
            f"{values['glyphane']:.1f} {unit}", f"{values[reference]:.1f} {unit}",
            f"{ratio:.2f}", f"<= {goal_here:.2f}" if goal_here else "",
            yes_no(ratio <= goal_here) if goal_here else "")

starts = os.environ["STARTS"]
against_label(f"Start-up to the shown window, wall ({how} of {starts})", wall, "ms", 1.3)
against_label(f"Start-up to the shown window, user + system CPU ({how} of {starts})", cpu, "ms", 1.3)
if len(instructions) == len(names):
    against_label("Start-up to the shown window, instructions (valgrind)", instructions, "M", None)
against_label(f"Peak memory, max RSS (median of {starts})", rss, "MB", 1.2)

cpu_model = next((line.split(":", 1)[1].strip()
                  for line in open("/proc/cpuinfo") if line.startswith("model name")), "?")
print(f"Glyphane benchmarks, {time.strftime('%Y-%m-%d %H:%M')}: {os.cpu_count()} cores "
      f"({cpu_model}); load average {os.environ['LOAD_BEFORE']} before, "
      f"{' '.join(open('/proc/loadavg').read().split()[:3])} after.")
print("Ratio: the figure over the reference; for timings against the frame, the slowest "
      "run's CPU time over 16.7 ms.")
print()
header = ("Measure", "Glyphane", "Reference", "Ratio", "Goal", "Met")
print("| " + " | ".join(header) + " |")
print("|" + "|".join(["---"] * len(header)) + "|")
for r in rows:
    print("| " + " | ".join(r) + " |")
EOF
echo "Raw results and logs: $results"

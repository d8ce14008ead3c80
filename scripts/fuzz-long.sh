#!/usr/bin/env bash
# Longer fuzz campaigns (not part of CI): runs every fuzz target for the given time and reports
# its executions and crashes.
#
# Usage: scripts/fuzz-long.sh SECONDS [-j N] [-B BUILD_DIR] [TARGET...]
#   SECONDS      how long each target runs
#   -j N         how many targets run at once (default 1)
#   -B DIR       the fuzz build folder (default build/fuzz; configured and built with the fuzz
#                preset when it has no build yet, and rebuilt otherwise)
#   TARGET       fuzz targets to run, e.g. fuzz_netstat (default: every target of the fuzz preset)
#
# Each target keeps its corpus in DIR/fuzz-long/<name>/corpus, seeded from fuzz/corpus/<name>, so
# one campaign goes on where the last one stopped. Inputs that crash a target are written to
# DIR/fuzz-long/<name>/artifacts; the log of each run is DIR/fuzz-long/<name>/log.txt.
# Exits with 1 when any target crashed.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '2,15s/^# \{0,1\}//p' "$0"; }

[[ ${1:-} =~ ^[0-9]+$ ]] || { usage >&2; exit 2; }
seconds=$1
shift
jobs=1
build_dir=build/fuzz
targets=()
while (($#)); do
  case $1 in
    -j) jobs=$2; shift ;;
    -B) build_dir=$2; shift ;;
    -h | --help) usage; exit 0 ;;
    -*) echo "unknown option: $1" >&2; usage >&2; exit 2 ;;
    *) targets+=("$1") ;;
  esac
  shift
done
if ((${#targets[@]} == 0)); then
  mapfile -t targets < <(python3 -c '
import json
presets = json.load(open("CMakePresets.json"))
for preset in presets["buildPresets"]:
    if preset["name"] == "fuzz":
        print("\n".join(preset["targets"]))')
fi

command -v clang++-14 >/dev/null || scripts/deps.sh
if [[ ! -f $build_dir/CMakeCache.txt ]]; then
  cmake --preset fuzz -B "$build_dir" >/dev/null
fi
cmake --build "$build_dir" -j 2 --target "${targets[@]}"

run_one() {
  local target=$1 name=${1#fuzz_}
  local work=$build_dir/fuzz-long/$name
  mkdir -p "$work/corpus" "$work/artifacts"
  cp -n fuzz/corpus/"$name"/* "$work/corpus/" 2>/dev/null || true
  local options=(-max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048
                 -artifact_prefix="$work/artifacts/" -print_final_stats=1)
  [[ -f fuzz/$name.dict ]] && options+=(-dict="fuzz/$name.dict")
  local fuzzer
  fuzzer=$(find "$build_dir/fuzz" -maxdepth 1 -type f -name "$target" | head -n 1)
  # -fork keeps the campaign going past a crash, so that it reports every crash it finds.
  "$fuzzer" "${options[@]}" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    "$work/corpus" >"$work/log.txt" 2>&1 || true
  # The fork mode's progress lines: "#<executions>: cov: ... oom/timeout/crash: a/b/c ...".
  local last runs crashes
  last=$(grep -E '^#[0-9]+: cov:' "$work/log.txt" | tail -n 1 || true)
  runs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"${last:-#0:}")
  crashes=$(find "$work/artifacts" -type f -name 'crash-*' | wc -l)
  printf '%-28s %6ss  %12s executions  %3s crashes  %s  corpus %s inputs\n' "$target" \
    "$seconds" "$runs" "$crashes" "$(grep -Eo 'oom/timeout/crash: [0-9/]+' <<<"$last" || true)" \
    "$(find "$work/corpus" -type f | wc -l)"
}

pids=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  if ((${#pids[@]} >= jobs)); then
    wait "${pids[0]}"
    pids=("${pids[@]:1}")
  fi
done
wait

crashed=$(find "$build_dir"/fuzz-long/*/artifacts -type f -name 'crash-*' 2>/dev/null | wc -l)
((crashed == 0)) || { echo "crashes: see $build_dir/fuzz-long/*/artifacts" >&2; exit 1; }

#!/usr/bin/env bash
# Runs fuzz targets with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
# fuzz.sh [-t seconds] [-j parallel] TARGET...   (default 600 seconds each, two at a time)
# Builds the targets with clang into build-fuzz/; each keeps its corpus in
# build-fuzz/corpus/TARGET (started from the target's seeds) and its log in
# build-fuzz/logs/TARGET.log; a finding is written as build-fuzz/findings/TARGET-crash-….
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$top/build-fuzz
seconds=600
parallel=2
while getopts "t:j:" option; do
  case $option in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: fuzz.sh [-t seconds] [-j parallel] TARGET..." >&2; exit 2; }

CC=clang CXX=clang++ cmake -S "$top" -B "$dir" -G Ninja -DYAL_LIBFUZZER=ON -DYAL_SANITIZE=ON \
  -DYAL_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j4 --target "$@"
mkdir -p "$dir/logs" "$dir/findings"

run_one() {
  local target=$1 binary
  binary=$(find "$dir" -name "$target" -type f -perm -u+x | head -1)
  mkdir -p "$dir/corpus/$target"
  if nice -n 10 "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$dir/findings/$target-" "$dir/corpus/$target" >"$dir/logs/$target.log" 2>&1; then
    echo "$target: $(grep -E '^stat::number_of_executed_units' "$dir/logs/$target.log" | awk '{print $2}') runs in ${seconds} s, no findings"
  else
    echo "$target: FINDING, see $dir/logs/$target.log" >&2
    return 1
  fi
}

status=0
running=0
for target in "$@"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status

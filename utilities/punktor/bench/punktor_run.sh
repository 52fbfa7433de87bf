#!/usr/bin/env bash
# The byte stream of a 10,000-label run (markolan, 5-line label text, 3 labels per block, a
# page feed every 8 blocks: 417 pages) drawn to PDF and as text, timed with hyperfine.
# (PNG pages of such a run take about 0.15 s each, nearly all of it PNG compression.)
# punktor_run.sh [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
bin=$(cd "${1:-$top/build}" && pwd)/bin
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 1; }
for program in markolan punktor; do
  [ -x "$bin/$program" ] || { echo "build $program first: $bin/$program" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# shellcheck source=run_label.sh
. "$top/utilities/punktor/bench/run_label.sh"

YAL_LPT1="$work/lauf.prn" "$bin/markolan" LAUF.LAB 10000 </dev/null >/dev/null
echo "stream of 10,000 labels: $(wc -c < lauf.prn) bytes"

hyperfine --warmup 1 --runs 10 \
  -n "10000 labels to PDF" "$bin/punktor --pdf lauf.pdf lauf.prn" \
  -n "10000 labels as text" "$bin/punktor --text lauf.prn >/dev/null"

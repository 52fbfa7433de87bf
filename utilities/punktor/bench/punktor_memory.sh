#!/usr/bin/env bash
# Resident memory of punktor for a long run, from /usr/bin/time -v: markolan prints LABELS
# labels (default 1,000,000: 41,670 pages, about 100 MB of stream), punktor draws them as PDF
# and as text; PNG pictures are drawn for the first 1,000 pages (24,000 labels), since their
# memory is that of one page whatever the run's length.
# punktor_memory.sh [build-dir] [labels]
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
bin=$(cd "${1:-$top/build}" && pwd)/bin
labels=${2:-1000000}
[ -x /usr/bin/time ] || { echo "/usr/bin/time is not installed (Debian package time)" >&2; exit 1; }
for program in markolan punktor; do
  [ -x "$bin/$program" ] || { echo "build $program first: $bin/$program" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# shellcheck source=run_label.sh
. "$top/utilities/punktor/bench/run_label.sh"
YAL_LPT1="$work/lauf.prn" "$bin/markolan" LAUF.LAB "$labels" </dev/null >/dev/null
YAL_LPT1="$work/kurz.prn" "$bin/markolan" LAUF.LAB 24000 </dev/null >/dev/null
echo "stream of $labels labels: $(wc -c < lauf.prn) bytes"

measure() {
  local what=$1
  shift
  /usr/bin/time -v "$@" 2>time.txt >/dev/null
  printf '%-34s %8.1f MB resident at most, %s\n' "$what" \
    "$(awk -F': ' '/Maximum resident set size/ {print $2 / 1024}' time.txt)" \
    "$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' time.txt)"
}
measure "$labels labels to PDF" "$bin/punktor" --pdf lauf.pdf lauf.prn
measure "$labels labels as text" "$bin/punktor" --text lauf.prn
measure "24000 labels (1000 pages) to PNG" "$bin/punktor" --png bild.png --png-seiten 1000 kurz.prn

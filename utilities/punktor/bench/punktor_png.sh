#!/usr/bin/env bash
# PNG pictures of a label run against Ghostscript's own 1-bit PNG device on the same pages:
# markolan prints LABELS labels (default 10,000: 417 pages), punktor draws the stream as PDF,
# and hyperfine times punktor's PNG pictures of the stream against
# gs -sDEVICE=pngmono of that PDF, both at 216 dpi; then the sizes of both sets of pictures.
# punktor_png.sh [build-dir] [labels]
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
bin=$(cd "${1:-$top/build}" && pwd)/bin
labels=${2:-10000}
for tool in hyperfine gs; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
for program in markolan punktor; do
  [ -x "$bin/$program" ] || { echo "build $program first: $bin/$program" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# shellcheck source=run_label.sh
. "$top/utilities/punktor/bench/run_label.sh"
YAL_LPT1="$work/lauf.prn" "$bin/markolan" LAUF.LAB "$labels" </dev/null >/dev/null
"$bin/punktor" --pdf lauf.pdf lauf.prn
echo "stream of $labels labels: $(wc -c < lauf.prn) bytes"

mkdir punktor gs
hyperfine --warmup 1 --runs 5 --export-json times.json \
  -n "punktor --png" "rm -f punktor/*; $bin/punktor --png punktor/lauf.png --png-seiten 100000 lauf.prn" \
  -n "gs -sDEVICE=pngmono" "rm -f gs/*; gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pngmono -r216 -sOutputFile=gs/lauf-%d.png lauf.pdf"
python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
times = {r["command"]: r["mean"] for r in json.load(open(os.path.join(work, "times.json")))["results"]}
size = lambda d: sum(os.path.getsize(os.path.join(work, d, f)) for f in os.listdir(os.path.join(work, d)))
p, g = times["punktor --png"], times["gs -sDEVICE=pngmono"]
print(f"PNG: punktor {p:.2f} s, gs {g:.2f} s: punktor {g / p:.1f}x as fast")
print(f"{len(os.listdir(os.path.join(work, 'gs')))} pages; size: punktor {size('punktor') / 1e6:.1f} MB, gs {size('gs') / 1e6:.1f} MB")
PY

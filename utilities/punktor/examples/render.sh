#!/usr/bin/env bash
# Prints the example label files (and the demo's) with the real markolan into files and
# draws each run with punktor: PDF, PNG with label outlines, and the text view.
# render.sh [build-dir] [output-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../../.." && pwd)
bin=$(cd "${1:-$top/build}" && pwd)/bin
out=$(mkdir -p "${2:-vorschau}" && cd "${2:-vorschau}" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/*.LAB "$here"/*.TXT "$here"/*.DAT "$top/demo/DEMO.LAB" "$top/demo/CODES.LAB" "$work/"
cd "$work"

# name, labels, outline (width x height + left + top in mm), labels across
while read -r name count outline across; do
  YAL_LPT1="$work/$name.prn" "$bin/markolan" "$name.LAB" "$count" </dev/null >/dev/null
  "$bin/punktor" --pdf "$out/$name.pdf" "$name.prn"
  "$bin/punktor" --png "$out/$name.png" --endlos --dpi 150 --etikett "$outline" --nebeneinander "$across" "$name.prn"
  "$bin/punktor" --text "$name.prn" > "$out/$name.txt"
  echo "$out/$name: .pdf .png .txt"
done <<'RUNS'
DEMO 6 60x33.9+8+0 2
DREIFACH 6 70x36 3
LOGO 6 70x38.1+3+0 2
CODES 4 100x46.6+8+0 2
RUNS

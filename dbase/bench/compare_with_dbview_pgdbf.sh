#!/usr/bin/env bash
# Converts a table of 1,000,000 rows written by ogr2ogr with tablexor, dbview and pgdbf in
# one hyperfine run; every program writes its whole output into a file.
#
# Usage: dbase/bench/compare_with_dbview_pgdbf.sh [build directory] [work directory]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
work="${2:-${TMPDIR:-/tmp}/tablexor-bench}"
rows=1000000

for tool in ogr2ogr dbview pgdbf hyperfine python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -x "$build/bin/tablexor" ] || { echo "build tablexor first ($build/bin/tablexor)" >&2; exit 1; }

mkdir -p "$work"
cd "$work"
if [ ! -f BENCH.dbf ]; then
  python3 "$here/make_table.py" "$rows" bench.csv
  ogr2ogr -f "ESRI Shapefile" BENCH.dbf bench.csv
fi
ls -l BENCH.dbf

# The text file must be right before its speed counts.
rm -f BENCH.TXT
"$build/bin/tablexor" BENCH.dbf /F </dev/null >/dev/null
python3 "$here/check_text.py" BENCH.dbf BENCH.TXT BENCH.dbf

hyperfine --warmup 2 --runs 10 --export-markdown results.md \
  --prepare 'rm -f BENCH.TXT dbview.out pgdbf.out' \
  -n tablexor "$build/bin/tablexor BENCH.dbf /F </dev/null >/dev/null" \
  -n dbview 'dbview BENCH.dbf >dbview.out' \
  -n pgdbf 'pgdbf BENCH.dbf >pgdbf.out'
cat results.md

#!/usr/bin/env bash
# Converts tables written by ogr2ogr with tablexor, dbview and pgdbf, and lets cat write
# the bytes of tablexor's text, side by side in one hyperfine run per table; every program
# writes its whole output into a new file. The tables: 1,000,000 rows of 6 fields (67 bytes
# a row), 1,000,000 rows of 8 fields (90 bytes a row) and 10,000 rows of 6 fields; then a
# call that does nothing (the help text) of each program. The largest resident memory of
# each run comes from /usr/bin/time -v. About 1.2 GB in the work directory.
#
# Usage: dbase/tablexor/bench/compare_with_dbview_pgdbf.sh [build directory] [work directory]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
work="${2:-${TMPDIR:-/tmp}/tablexor-bench}"
tablexor="$build/bin/tablexor"

for tool in ogr2ogr dbview pgdbf hyperfine python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -x "$tablexor" ] || { echo "build tablexor first ($tablexor)" >&2; exit 1; }

mkdir -p "$work"
cd "$work"

# make_dbf NAME ROWS [wide]: NAME.dbf, made by ogr2ogr once
make_dbf() {
  [ -f "$1.dbf" ] && return
  python3 "$here/make_table.py" "$2" "$1.csv" ${3:-}
  ogr2ogr -f "ESRI Shapefile" "$1.dbf" "$1.csv"
  rm -f "$1.csv" "$1.csvt"
}

# resident NAME COMMAND: the largest resident set of one run, as /usr/bin/time -v gives it
resident() {
  /usr/bin/time -v sh -c "$2" 2>&1 >/dev/null | awk -v name="$1" '/Maximum resident set size/ {print "  " name ": " $NF " KB"}'
}

compare() {  # compare NAME
  local table=$1
  # The text file must be right before its speed counts; cat writes the same bytes.
  rm -f "$table.TXT"
  "$tablexor" "$table.dbf" /F </dev/null >/dev/null
  python3 "$here/check_text.py" "$table.dbf" "$table.TXT" "$table.dbf"
  mv "$table.TXT" "$table.ref"
  ls -l "$table.dbf" "$table.ref"
  hyperfine --warmup 2 --runs 10 --export-markdown "$table.md" \
    --prepare "rm -f $table.TXT dbview.out pgdbf.out cat.out" \
    -n "tablexor $table" "$tablexor $table.dbf /F </dev/null >/dev/null" \
    -n "dbview $table" "dbview $table.dbf >dbview.out" \
    -n "pgdbf $table" "pgdbf $table.dbf >pgdbf.out" \
    -n "cat of tablexor's text" "cat $table.ref >cat.out"
  echo "resident memory, $table:"
  rm -f "$table.TXT"
  resident tablexor "$tablexor $table.dbf /F </dev/null >/dev/null"
  resident dbview "dbview $table.dbf >dbview.out"
  resident pgdbf "pgdbf $table.dbf >pgdbf.out"
  rm -f "$table.TXT" dbview.out pgdbf.out cat.out
}

make_dbf BENCH 1000000
make_dbf WIDE 1000000 wide
make_dbf SMALL 10000
# The tables and texts just made reach the disk first, so that their writeback does not
# run into the measured runs.
sync

compare BENCH
compare WIDE
compare SMALL

hyperfine -N --warmup 20 --runs 300 --export-markdown start.md \
  -n "tablexor --help" "$tablexor --help" \
  -n "dbview -h" "dbview -h" \
  -n "pgdbf -h" "pgdbf -h"
echo "resident memory, a call that does nothing:"
resident "tablexor --help" "$tablexor --help"
resident "dbview -h" "dbview -h"
resident "pgdbf -h" "pgdbf -h"
cat BENCH.md WIDE.md SMALL.md start.md

#!/usr/bin/env bash
# A run of 10,000 labels (5-line label text, 3 labels per block) with an import file of
# 10,000 data sets, and the same run without import, timed side by side with hyperfine;
# then 10,000 labels from data set 990,000 on of an import file of 1,000,000 data sets
# (about 135 MB), beside the run without import; then the memory of runs with those imports
# and with one of about 1 GB (1,000,000 data sets of 11 fields): the largest resident set
# from /usr/bin/time -v, and the largest resident anonymous memory (the program's own,
# without the mapped import's file pages), sampled from /proc. About 1.2 GB in a temporary
# directory. markolan_run.sh [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
markolan=$build/bin/markolan
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 1; }
[ -x "$markolan" ] || { echo "build markolan first: $markolan" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# shellcheck source=../../bench/label_headers.sh
. "$top/label/bench/label_headers.sh"

label_file() {  # label_file NAME IMPORTFILE
  {
    label_headers "$2"
    printf 'LABELTEXT:\r\n'
    printf 'Nr. ~SER_NR~\r\n~IMP~01\r\n~IMP~02 ~IMP~03\r\n~SACH_NUMMER~\r\n~DATUM~\r\n'
  } > "$1"
}

# The import text file as the converter writes it: 3 fields per data set.
import_file() {  # import_file DATASETS
  awk -v n="$1" 'BEGIN {
  z = sprintf("%c", 0)
  printf "TABLEXOR TEXT EXPORT  FORMAT A 12/1992\r\nCONVERT KUNDEN.DBF TO KUNDEN.TXT\r\nBEGIN KUNDEN.DBF\r\n"
  for (m = 1; m <= n; m++) {
    printf "\r\nDATA SET  #%6d / %6d \r\n", m, n
    printf "NAME%s%s%s%s%s%s: %-20s\r\n", z, z, z, z, z, z, "Kunde " m
    printf "STRASSE%s%s%s: %-25s\r\n", z, z, z, "Hauptstrasse " m
    printf "ORT%s%s%s%s%s%s%s: %-15s\r\n", z, z, z, z, z, z, z, "12345 Musterstadt"
  }
  printf "\r\nEND IMPORT KUNDEN.DBF\r\n"
}'
}
# The same with 11 fields of 77 characters: about 1 KB a data set.
wide_import_file() {  # wide_import_file DATASETS
  awk -v n="$1" 'BEGIN {
  z = sprintf("%c", 0)
  printf "TABLEXOR TEXT EXPORT  FORMAT A 12/1992\r\nCONVERT KUNDEN.DBF TO KUNDEN.TXT\r\nBEGIN KUNDEN.DBF\r\n"
  for (m = 1; m <= n; m++) {
    printf "\r\nDATA SET  #%6d / %6d \r\n", m, n
    for (f = 1; f <= 11; f++) printf "FELD%02d%s%s%s%s: %-77s\r\n", f, z, z, z, z, "Wert " f " von Kunde " m
  }
  printf "\r\nEND IMPORT KUNDEN.DBF\r\n"
}'
}
import_file 10000 > KUNDEN.TXT
import_file 1000000 > MILLION.TXT
wide_import_file 1000000 > GIGA.TXT
ls -l KUNDEN.TXT MILLION.TXT GIGA.TXT

label_file MIT.LAB KUNDEN.TXT
label_file MILLION.LAB MILLION.TXT
label_file GIGA.LAB GIGA.TXT
label_file OHNE.LAB ""

# memory NAME ARGUMENTS...: the largest resident set (/usr/bin/time -v) and the largest
# RssAnon seen in /proc every 5 ms of a run
memory() {
  local name=$1
  shift
  local rss
  rss=$(/usr/bin/time -v "$markolan" "$@" </dev/null 2>&1 >/dev/null | awk '/Maximum resident set size/ {print $NF}')
  "$markolan" "$@" </dev/null >/dev/null &
  local pid=$! anon=0 now
  # until it has ended (a zombie keeps its /proc entry until it is waited for)
  while [ -r /proc/$pid/status ] && ! grep -q '^State:.*Z' /proc/$pid/status 2>/dev/null; do
    now=$(awk '/^RssAnon:/ {print $2}' /proc/$pid/status 2>/dev/null || true)
    [ -n "$now" ] && [ "$now" -gt "$anon" ] && anon=$now
    sleep 0.005
  done
  wait $pid || true
  echo "  $name: largest resident set $rss KB, largest resident anonymous memory $anon KB"
}

export YAL_LPT1=/dev/null
hyperfine --warmup 1 --runs 10 \
  -n "10000 labels with import" "$markolan MIT.LAB 10000 </dev/null >/dev/null" \
  -n "10000 labels without import" "$markolan OHNE.LAB 10000 </dev/null >/dev/null"
hyperfine --warmup 1 --runs 10 \
  -n "10000 labels from data set 990000 of 1000000" "$markolan MILLION.LAB 10000 /d990000 </dev/null >/dev/null" \
  -n "10000 labels without import" "$markolan OHNE.LAB 10000 </dev/null >/dev/null"
echo "memory:"
memory "10000 labels without import" OHNE.LAB 10000
memory "10000 labels with a 10000-data-set import" MIT.LAB 10000
memory "10000 labels from data set 990000 of 1000000 (135 MB)" MILLION.LAB 10000 /d990000
memory "10000 labels from data set 990000 of 1000000 (1 GB)" GIGA.LAB 10000 /d990000

#!/usr/bin/env bash
# A run of 10,000 labels (5-line label text, 3 labels per block) with an import file of
# 10,000 data sets, and the same run without import, timed side by side with hyperfine;
# then 10,000 labels from data set 990,000 on of an import file of 1,000,000 data sets
# (about 135 MB in a temporary directory), beside the run without import.
# markolan_run.sh [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
markolan=$build/bin/markolan
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 1; }
[ -x "$markolan" ] || { echo "build markolan first: $markolan" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# shellcheck source=label_headers.sh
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
import_file 10000 > KUNDEN.TXT
import_file 1000000 > MILLION.TXT

label_file MIT.LAB KUNDEN.TXT
label_file MILLION.LAB MILLION.TXT
label_file OHNE.LAB ""

export YAL_LPT1=/dev/null
hyperfine --warmup 1 --runs 10 \
  -n "10000 labels with import" "$markolan MIT.LAB 10000 </dev/null >/dev/null" \
  -n "10000 labels without import" "$markolan OHNE.LAB 10000 </dev/null >/dev/null"
hyperfine --warmup 1 --runs 10 \
  -n "10000 labels from data set 990000 of 1000000" "$markolan MILLION.LAB 10000 /d990000 </dev/null >/dev/null" \
  -n "10000 labels without import" "$markolan OHNE.LAB 10000 </dev/null >/dev/null"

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

{
  printf ' SACHNUMMER ________________:4711-0815\r\n'
  printf 'LETZTE SERIENNUMMER ________:0\r\n'
  printf 'DRUCKSPALTEN FUER SERIEN-NR_:6\r\n'
  printf '____________________________:\r\n'
  printf 'ZEILEN IN N/216 INCH (09)___:36\r\n'
  printf 'ZEILEN IN N/180 INCH (24)___:30\r\n'
  printf '____________________________:\r\n____________________________:\r\n____________________________:\r\n'
  printf 'GROSSER VORSCHUB N ZEILEN __:0\r\n'
  printf 'KORREKTUR NACH N BLOCKS ____:10\r\n'
  printf 'KORREKTUR IN N/216 INCH (09):2\r\n'
  printf 'KORREKTUR IN N/180 INCH (24):2\r\n'
  printf 'TABULATOREN IN MILLIMETER __:5;75;145;\r\n'
  printf 'ANZAHL SCHILDER HORIZONTAL _:3\r\n'
  printf 'ABSTAND VERT. IN N/216" (09):72\r\n'
  printf 'ABSTAND VERT. IN N/180" (24):60\r\n'
  printf 'DRUCKBEGINN NACH N/216" (09):0\r\n'
  printf 'DRUCKBEGINN NACH N/180" (24):0\r\n'
  printf 'DRUCKERTYP 09 oder 24 NADEL_:09\r\n'
  printf 'SONDERZEICHENDATEI _________:\r\n'
  printf 'DRUCKERPORT PRN/LPT1..LPT3 _:LPT1\r\n'
  printf 'SEITENVORSCHUB NACH N BLOCKS:8\r\n'
  printf '____________________________:\r\n'
  printf 'IMPORTDATEI ________________:\r\n'
  printf 'LABELTEXT:\r\n'
  printf 'Typenschild ~SACH_NUMMER~\r\nSerien-Nr. ~SER_NR~\r\nMusterfirma GmbH\r\n12345 Musterstadt\r\nDatum ~DATUM~\r\n'
} > LAUF.LAB

YAL_LPT1="$work/lauf.prn" "$bin/markolan" LAUF.LAB 10000 </dev/null >/dev/null
echo "stream of 10,000 labels: $(wc -c < lauf.prn) bytes"

hyperfine --warmup 1 --runs 10 \
  -n "10000 labels to PDF" "$bin/punktor --pdf lauf.pdf lauf.prn" \
  -n "10000 labels as text" "$bin/punktor --text lauf.prn >/dev/null"

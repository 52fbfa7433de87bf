# Sourced by punktor's benchmarks: the label file of their runs as LAUF.LAB (a 5-line type
# plate, the benchmark headers of label/bench: 3 labels per block, a page feed every 8).
# shellcheck source=../../../label/bench/label_headers.sh
. "$top/label/bench/label_headers.sh"
{
  label_headers ""
  printf 'LABELTEXT:\r\n'
  printf 'Typenschild ~SACH_NUMMER~\r\nSerien-Nr. ~SER_NR~\r\nMusterfirma GmbH\r\n12345 Musterstadt\r\nDatum ~DATUM~\r\n'
} > LAUF.LAB

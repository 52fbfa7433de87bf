# Sourced by the benchmarks: the header lines of a benchmark label file (9 pins, LPT1,
# 3 labels per block, a page feed every 8 blocks), its import file named by $1.
label_headers() {  # label_headers IMPORTFILE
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
  printf 'IMPORTDATEI ________________:%s\r\n' "$1"
}

#!/usr/bin/env bash
# A serial run of 10,000 labels (5-line label text, 3 labels per block) with a Code 128 of
# each label's serial number, beside the same run without the code, timed with hyperfine;
# then 1 % of the labels of the coded run (every hundredth, from the stream of one run)
# drawn by punktor at 300 dpi and decoded by zbarimg, each to its own serial number.
# markolan_codes.sh [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
markolan=$build/bin/markolan
punktor=$build/bin/punktor
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 1; }
command -v zbarimg >/dev/null || { echo "zbarimg is not installed (zbar-tools)" >&2; exit 1; }
[ -x "$markolan" ] && [ -x "$punktor" ] || { echo "build markolan and punktor first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# shellcheck source=../../bench/label_headers.sh
. "$top/label/bench/label_headers.sh"

label_file() {  # label_file NAME CODELINE
  {
    label_headers ""
    # A page of six blocks (9 inches), so that no block ends on the end of a form.
    printf 'SEITENVORSCHUB NACH N BLOCKS:6\r\n'
    printf 'CODES IM LABELTEXT (J/N) ___:J\r\n'
    printf 'LABELTEXT:\r\n'
    printf 'Nr. ~SER_NR~\r\n%s~SACH_NUMMER~\r\n~DATUM~\r\nPumpe PX 300\r\nTyp 4\r\n' "$2"
  } > "$1"
}
label_file OHNE.LAB ""
label_file MIT.LAB $'~CODE~128,3,1,PX~SER_NR~\r\n'
# Each run starts from the same number: the label files are copied fresh before it.
cp OHNE.LAB OHNE.ORG
cp MIT.LAB MIT.ORG

export YAL_LPT1=/dev/null
hyperfine --warmup 1 --runs 10 \
  -n "10000 labels with a Code 128 each" --prepare "cp MIT.ORG MIT.LAB" "$markolan MIT.LAB 10000 </dev/null >/dev/null" \
  -n "10000 labels without the code" --prepare "cp OHNE.ORG OHNE.LAB" "$markolan OHNE.LAB 10000 </dev/null >/dev/null"

# A sample of the coded run: seven of its 556 pages (6 blocks of 3 labels each, the last one
# 10 labels), spread over the run, 118 labels in all, drawn from the preview's PDF at 300 dpi.
cp MIT.ORG MIT.LAB
YAL_LPT1=$work/run.prn "$markolan" MIT.LAB 10000 </dev/null >/dev/null
"$punktor" --pdf run.pdf run.prn
wrong=0
for page in 1 93 186 279 372 465 556; do
  pdftoppm -r 300 -gray -png -f "$page" -l "$page" run.pdf "page$page"
  first=$(( (page - 1) * 18 + 1 )); last=$(( page * 18 < 10000 ? page * 18 : 10000 ))
  expected=$(for ((n = first; n <= last; n++)); do printf 'PX%06d\n' "$n"; done)
  decoded=$(zbarimg -q --raw page"$page"*.png 2>/dev/null | sort)
  if [ "$decoded" = "$expected" ]; then
    echo "page $page: labels $first-$last, every code decodes to its serial number"
  else
    echo "page $page: labels $first-$last, codes that did not decode as they should:"
    comm -3 <(echo "$expected") <(echo "$decoded") | head
    wrong=1
  fi
done
exit "$wrong"

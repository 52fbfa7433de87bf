#!/bin/sh
# Compares clustrax with grep and with a plain cat of the image over FAT16 images of more
# than 500 MB made by mtools, one of each kind of volume: text files, many small files
# (25,000 in 125 directories, one 16 KB cluster each), one large base64 file (where every byte of the pattern is
# as common as any other) and binary files; then a call that does nothing (the help text).
# The largest resident memory of each comes from /usr/bin/time -v. The images are made in
# a scratch directory (default /tmp) and removed afterwards.
# Usage: clustrax_vs_grep.sh [BUILD_DIR]
set -eu
build=${1:-build}
clustrax=$(cd "$build/bin" && pwd)/clustrax
scratch=$(mktemp -d "${BENCH_DIR:-/tmp}/clustrax-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
marker=ZYLINDERKOPFDICHTUNG
export MTOOLS_SKIP_CHECK=1

for tool in mkfs.fat mcopy hyperfine python3 /usr/bin/time; do
  command -v $tool >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done

# resident NAME COMMAND: the largest resident set of one run, as /usr/bin/time -v gives it
resident() {
  /usr/bin/time -v sh -c "$2" 2>&1 >/dev/null | awk -v name="$1" '/Maximum resident set size/ {print "  " name ": " $NF " KB"}'
}

new_image() {  # new_image FILE LABEL
  mkfs.fat -C -F 16 -n "$2" "$1" 532480 >/dev/null
}

echo "making the images in $scratch ..."
# Text: 31 files of 16 MB of workshop text lines with the marker now and then.
python3 - "$scratch/part.txt" "$marker" <<'PY'
import random, sys
random.seed(7)
words = ("Schraube Mutter Welle Lager Zahnrad Dichtung Flansch Gewinde Bohrung Passfeder "
         "Seriennummer Etikett Drucker Nadel Matrix Typenschild Sachnummer Charge Los Datum").split()
out, size, line = [], 0, 0
while size < 16 * 1024 * 1024:
    text = " ".join(random.choice(words) for _ in range(random.randint(6, 11)))
    line += 1
    if line % 5000 == 0:
        text += " " + sys.argv[2]
    out.append(text)
    size += len(text) + 2
open(sys.argv[1], "w", newline="\r\n").write("\n".join(out) + "\n")
PY
new_image "$scratch/text.img" TEXT
i=0
while [ $i -lt 31 ]; do
  mcopy -i "$scratch/text.img" "$scratch/part.txt" "::/TEXT$i.TXT"
  i=$((i + 1))
done

# Many small files: 25,000 texts of 2 to 8 KB, a marker in every 500th.
python3 - "$scratch/small" "$marker" <<'PY'
import os, random, sys
random.seed(11)
words = "Schraube Mutter Welle Lager Zahnrad Dichtung Flansch Gewinde Bohrung Etikett".split()
for d in range(125):
    os.makedirs("%s/D%03d" % (sys.argv[1], d))
    for f in range(200):
        n = d * 200 + f
        text = " ".join(random.choice(words) for _ in range(random.randint(250, 1000)))
        if n % 500 == 0:
            text += " " + sys.argv[2]
        open("%s/D%03d/F%03d.TXT" % (sys.argv[1], d, f), "w").write(text)
PY
new_image "$scratch/small.img" SMALL
mcopy -s -i "$scratch/small.img" "$scratch"/small/* ::/
rm -rf "$scratch/small"

# base64: one file of 486 MB.
new_image "$scratch/base64.img" BASE64
head -c 360000000 /dev/urandom | base64 > "$scratch/data.b64"
mcopy -i "$scratch/base64.img" "$scratch/data.b64" ::/DATEN.B64
rm "$scratch/data.b64"

# Binary: 20 files of 24 MB of random bytes.
new_image "$scratch/binary.img" BINARY
head -c 25165824 /dev/urandom > "$scratch/data.bin"
i=0
while [ $i -lt 20 ]; do
  mcopy -i "$scratch/binary.img" "$scratch/data.bin" "::/DATA$i.BIN"
  i=$((i + 1))
done
rm "$scratch/data.bin" "$scratch/part.txt"
ls -l "$scratch"/*.img

for kind in text small base64 binary; do
  volume=$scratch/$kind.img
  cat "$volume" > /dev/null   # into the page cache for every program
  echo "$kind: hits: clustrax $(YAL_DISK_C=$volume "$clustrax" /n /z /i /a C "$marker" 2>/dev/null | grep -c '^Gefunden in')," \
       "grep $(LC_ALL=C grep -c -F -a "$marker" "$volume" | cat) lines"
  YAL_DISK_C=$volume hyperfine --warmup 1 --runs 10 --export-markdown "$scratch/$kind.md" \
    --command-name "cat ($kind)" "cat $volume > /dev/null" \
    --command-name "grep ($kind)" "LC_ALL=C grep -c -F -a $marker $volume | cat" \
    --command-name "clustrax ($kind)" "YAL_DISK_C=$volume $clustrax /n /z /i /a C $marker > /dev/null"
  echo "resident memory, $kind:"
  resident clustrax "YAL_DISK_C=$volume $clustrax /n /z /i /a C $marker"
  resident grep "LC_ALL=C grep -c -F -a $marker $volume"
done
hyperfine -N --warmup 20 --runs 300 --export-markdown "$scratch/start.md" \
  -n "clustrax --help" "$clustrax --help" \
  -n "grep --help" "grep --help"
echo "resident memory, a call that does nothing:"
resident "clustrax --help" "$clustrax --help"
resident "grep --help" "grep --help"
cat "$scratch"/text.md "$scratch"/small.md "$scratch"/base64.md "$scratch"/binary.md "$scratch"/start.md

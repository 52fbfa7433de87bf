#!/bin/sh
# Compares clustrax with grep over the same FAT16 images of more than 500 MB, made by
# mtools: one filled with text files, one holding a single large base64 file (where every
# byte of the pattern is as common as any other). The images are made in a scratch
# directory (default /tmp) and removed afterwards. Usage: clustrax_vs_grep.sh [BUILD_DIR]
set -eu
build=${1:-build}
clustrax=$(cd "$build/bin" && pwd)/clustrax
scratch=$(mktemp -d "${BENCH_DIR:-/tmp}/clustrax-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
image=$scratch/volume.img
base64image=$scratch/base64.img
marker=ZYLINDERKOPFDICHTUNG
export MTOOLS_SKIP_CHECK=1

for tool in mkfs.fat mcopy hyperfine python3; do
  command -v $tool >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done

echo "making a 520 MB FAT16 image in $scratch ..."
mkfs.fat -C -F 16 -n BENCH "$image" 532480 >/dev/null
# 16 MB of workshop text lines with the marker now and then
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
i=0
while [ $i -lt 31 ]; do
  mcopy -i "$image" "$scratch/part.txt" "::/TEXT$i.TXT"
  i=$((i + 1))
done
echo "making a 520 MB FAT16 image holding one base64 file of 486 MB ..."
mkfs.fat -C -F 16 -n BASE64 "$base64image" 532480 >/dev/null
head -c 360000000 /dev/urandom | base64 > "$scratch/data.b64"
mcopy -i "$base64image" "$scratch/data.b64" ::/DATEN.B64
rm "$scratch/data.b64"
ls -l "$image" "$base64image"

for volume in "$image" "$base64image"; do
  cat "$volume" > /dev/null   # into the page cache for both
  echo "$(basename "$volume"): hits: clustrax $(YAL_DISK_C=$volume "$clustrax" /n /z /i /a C "$marker" 2>/dev/null | grep -c '^Gefunden in')," \
       "grep $(LC_ALL=C grep -c -F -a "$marker" "$volume" | cat) lines"
  YAL_DISK_C=$volume hyperfine --warmup 1 --runs 10 \
    --command-name cat "cat $volume > /dev/null" \
    --command-name grep "LC_ALL=C grep -c -F -a $marker $volume | cat" \
    --command-name clustrax "YAL_DISK_C=$volume $clustrax /n /z /i /a C $marker > /dev/null"
done

#!/bin/sh
# Makes a FAT volume for the scanner's tests with mkfs.fat and mtools: nested and hidden
# directories, a fragmented file, deleted files, and the marker KLAUSMARKE in every kind of
# place a hit can be. Usage: make_scan_volume.sh IMAGE 12|16|12-8MB
set -eu
image=$1
fat=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -f "$image"
case "$fat" in
  12) mkfs.fat -C -F 12 -s 1 -n SCANTEST "$image" 1440 >/dev/null ;;
  # 16384 sectors but fewer than 4085 clusters: still FAT12
  12-8MB) mkfs.fat -C -F 12 -s 4 -n SCANTEST "$image" 8192 >/dev/null ;;
  # more than 65535 sectors: the large total-sectors field
  *) mkfs.fat -C -F 16 -s 4 -n SCANTEST "$image" 34000 >/dev/null ;;
esac
cs=$(fsstat "$image" | sed -n 's/^Cluster Size: //p')
export MTOOLS_SKIP_CHECK=1

# bytes FILL LENGTH [OFFSET TEXT]...: LENGTH bytes of FILL with TEXT put at each OFFSET
bytes() {
  python3 - "$@" <<'PY'
import sys
fill, length = sys.argv[1], int(sys.argv[2])
data = bytearray(fill.encode() * length)[:length]
args = sys.argv[3:]
for i in range(0, len(args), 2):
    at, text = int(args[i]), args[i + 1].encode()
    data[at:at + len(text)] = text
sys.stdout.buffer.write(data)
PY
}
put() { bytes "$@" > "$work/f"; }
copy() { mcopy -i "$image" "$work/f" "::$1"; }

# Side by side but not chained: the marker runs from the end of one file into the next.
put e "$cs" $((cs - 6)) KLAUSM; copy /END.TXT
put n 100 0 ARKE; copy /NEXT.TXT

mmd -i "$image" ::/DOCS ::/DOCS/DEEP ::/HIDDEN
mattrib -i "$image" +h ::/HIDDEN
put d $((3 * cs)) $((cs - 4)) KLAUSMARKE; copy /DOCS/DEEP/NOTE.TXT
put a 700 100 KLAUSMARKE; copy /A.TXT
put x 20; copy /DOCS/KLAUSMAR.KE

# A hole of two clusters that the next file fills before it goes on behind F2.BIN; the
# marker straddles the jump.
put 1 "$cs"; copy /F1.BIN
put g $((2 * cs)); copy /GAP.BIN
put 2 "$cs"; copy /F2.BIN
mdel -i "$image" ::/GAP.BIN
put f $((4 * cs)) $((2 * cs - 3)) KLAUSMARKE; copy /FRAG.TXT

put h 50 0 KLAUSMARKE; copy /HIDDEN/SECRET.TXT
put q 7 2 QQQ; copy /QQ.TXT
put s 100; copy /SLACK.TXT

# A deleted entry in the root whose first cluster a live file deeper down uses now (mtools
# takes the first free cluster): the hit belongs to the live file.
put o $((2 * cs)); copy /OLD.TXT
mdel -i "$image" ::/OLD.TXT
put r $((2 * cs)) 20 KLAUSMARKE; copy /DOCS/DEEP/REUSE.TXT

# Deleted: the marker in its first cluster is found, the one in its second is in a free cluster.
put z $((3 * cs)) 5 KLAUSMARKE $((cs + 7)) KLAUSMARKE; copy /DOCS/DEL.TXT
mdel -i "$image" ::/DOCS/DEL.TXT

# The marker behind the end of SLACK.TXT, in its last cluster.
slack=$(istat "$image" "$(ifind -n /SLACK.TXT "$image")" | sed -n '/^Sectors:/{n;p}' | awk '{print $1}')
printf KLAUSMARKE | dd of="$image" bs=1 seek=$((slack * 512 + 200)) conv=notrunc status=none

#!/bin/sh
# Dumps 100,000 sectors (51.2 MB) into the hex work file and writes the dump back, and in
# the same run lets xxd dump the same bytes and xxd -r reverse its dump; then 1,000
# sectors, and a call that does nothing (the help text) of each. The largest resident
# memory of each comes from /usr/bin/time -v. Needs hyperfine and xxd; the image and dumps
# go to a temporary directory (about 600 MB).
# Usage: disk/sektorix/bench/sektorix_vs_xxd.sh [build directory]
set -eu
build=${1:-build}
sektorix=$(cd "$build/bin" && pwd)/sektorix
work=$(mktemp -d "${TMPDIR:-/tmp}/sektorix-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# resident NAME COMMAND: the largest resident set of one run, as /usr/bin/time -v gives it
resident() {
  /usr/bin/time -v sh -c "$2" 2>&1 >/dev/null | awk -v name="$1" '/Maximum resident set size/ {print "  " name ": " $NF " KB"}'
}

sectors=100000
head -c $((sectors * 512)) /dev/urandom > disk.img
cp disk.img target.img
# 1000 cylinders × 4 heads × 25 sectors = 100,000 sectors through the BIOS drive.
export YAL_BIOSDISK_128="$work/disk.img:1000/4/25"
export YAL_BIOSDISK_129="$work/target.img:1000/4/25"
head -c $((1000 * 512)) disk.img > small.img

"$sektorix" /v /r:128,0,$sectors dump.dat
xxd disk.img > dump.xxd
ls -l dump.dat dump.xxd
# The images and dumps just made reach the disk first, so that their writeback does not
# run into the measured runs.
sync

# Over the previous dump, as a repeated dump goes, and into a new file.
hyperfine --warmup 1 --runs 10 --export-markdown dump.md \
  -n "sektorix dump over the last" "$sektorix /v /r:128,0,$sectors dump.dat" \
  -n "xxd dump over the last" "xxd disk.img > dump.xxd"
hyperfine --warmup 1 --runs 10 --export-markdown dump-new.md \
  --prepare "rm -f dump.dat" --prepare "rm -f dump.xxd" \
  -n "sektorix dump into a new file" "$sektorix /v /r:128,0,$sectors dump.dat" \
  -n "xxd dump into a new file" "xxd disk.img > dump.xxd"
hyperfine --warmup 1 --runs 5 --export-markdown reverse.md \
  -n "sektorix write-back" "$sektorix /v /w:129,0,$sectors dump.dat" \
  -n "xxd -r" "xxd -r dump.xxd > reversed.img"
hyperfine --warmup 5 --runs 50 --export-markdown small.md \
  -n "sektorix dump of 1,000 sectors" "$sektorix /v /r:128,0,1000 small.dat" \
  -n "xxd of 1,000 sectors" "xxd small.img > small.xxd"
hyperfine -N --warmup 20 --runs 300 --export-markdown start.md \
  -n "sektorix --help" "$sektorix --help" \
  -n "xxd -h" -i "xxd -h"

cmp disk.img target.img && echo "write-back: target image equals the source"
cmp disk.img reversed.img && echo "xxd -r: reversed image equals the source"
echo "resident memory:"
resident "sektorix dump of 100,000 sectors" "$sektorix /v /r:128,0,$sectors dump.dat"
resident "xxd dump of 100,000 sectors" "xxd disk.img > dump.xxd"
resident "sektorix dump of 1,000 sectors" "$sektorix /v /r:128,0,1000 small.dat"
resident "xxd of 1,000 sectors" "xxd small.img > small.xxd"
resident "sektorix --help" "$sektorix --help"
resident "xxd -h" "xxd -h 2>/dev/null"
cat dump.md dump-new.md reverse.md small.md start.md

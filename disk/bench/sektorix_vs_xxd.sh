#!/bin/sh
# Dumps 100,000 sectors (51.2 MB) into the hex work file and writes the dump back, and in
# the same run lets xxd dump the same bytes and xxd -r reverse its dump. Needs hyperfine
# and xxd; the image and dumps go to a temporary directory (about 600 MB).
# Usage: disk/bench/sektorix_vs_xxd.sh [build directory]
set -eu
build=${1:-build}
sektorix=$(cd "$build/bin" && pwd)/sektorix
work=$(mktemp -d "${TMPDIR:-/tmp}/sektorix-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

sectors=100000
head -c $((sectors * 512)) /dev/urandom > disk.img
cp disk.img target.img
# 1000 cylinders × 4 heads × 25 sectors = 100,000 sectors through the BIOS drive.
export YAL_BIOSDISK_128="$work/disk.img:1000/4/25"
export YAL_BIOSDISK_129="$work/target.img:1000/4/25"

"$sektorix" /v /r:128,0,$sectors dump.dat
xxd disk.img > dump.xxd
ls -l dump.dat dump.xxd
# The images and dumps just made reach the disk first, so that their writeback does not
# run into the measured runs.
sync

# Over the previous dump, as a repeated dump goes, and into a new file: replacing a file
# frees the old one's 255 MB, which on a disk mounted with "discard" and without a journal
# is a discard the file system waits for, the same for both programs (xxd pays it when the
# shell truncates its old dump).
hyperfine --warmup 1 --runs 5 --export-markdown dump.md \
  -n "sektorix dump over the last" "$sektorix /v /r:128,0,$sectors dump.dat" \
  -n "xxd dump over the last" "xxd disk.img > dump.xxd"
hyperfine --warmup 1 --runs 5 --export-markdown dump-new.md \
  --prepare "rm -f dump.dat" --prepare "rm -f dump.xxd" \
  -n "sektorix dump into a new file" "$sektorix /v /r:128,0,$sectors dump.dat" \
  -n "xxd dump into a new file" "xxd disk.img > dump.xxd"
hyperfine --warmup 1 --runs 5 --export-markdown reverse.md \
  -n "sektorix write-back" "$sektorix /v /w:129,0,$sectors dump.dat" \
  -n "xxd -r" "xxd -r dump.xxd > reversed.img"

cmp disk.img target.img && echo "write-back: target image equals the source"
cmp disk.img reversed.img && echo "xxd -r: reversed image equals the source"
cat dump.md dump-new.md reverse.md

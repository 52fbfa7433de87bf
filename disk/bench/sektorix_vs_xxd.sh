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

hyperfine --warmup 1 --runs 5 --export-markdown dump.md \
  -n "sektorix dump" "$sektorix /v /r:128,0,$sectors dump.dat" \
  -n "xxd dump" "xxd disk.img > dump.xxd"
hyperfine --warmup 1 --runs 5 --export-markdown reverse.md \
  -n "sektorix write-back" "$sektorix /v /w:129,0,$sectors dump.dat" \
  -n "xxd -r" "xxd -r dump.xxd > reversed.img"

cmp disk.img target.img && echo "write-back: target image equals the source"
cmp disk.img reversed.img && echo "xxd -r: reversed image equals the source"
cat dump.md reverse.md

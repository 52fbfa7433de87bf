#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the suite need, and
# only those that are missing. Run as root (or with sudo available).
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config libcups2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  tmux xxd faketime hyperfine strace
  dpkg-dev man-db groff-base lintian
  dosfstools mtools fdisk sleuthkit
  cups cups-client cups-filters
  gdal-bin shapelib dbview pgdbf python3-dbfread
  libcairo2-dev libfontconfig-dev libpng-dev fonts-dejavu-core poppler-utils ghostscript
  libzint-dev zbar-tools dmtx-utils
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# Tools that only some tests use are installed where Debian has them; a test whose tool is
# missing says so and skips.
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || {
  for package in "${missing[@]}"; do
    $sudo apt-get install -y -qq --no-install-recommends "$package" >/dev/null || echo "not installed: $package" >&2
  done
}

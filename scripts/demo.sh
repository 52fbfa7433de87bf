#!/usr/bin/env bash
# Prepares the demo directory (its own YAL_HOME with sample files, LPT1 printing into a
# file there) and starts the workbench in it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${YAL_BUILD_DIR:-$top/build}
demo=${YAL_DEMO_DIR:-$top/demo-home}

mkdir -p "$demo/TREIBER"
cp -rn "$top/demo/." "$demo/" 2>/dev/null || true
# The printer drivers that come with the workbench; a driver the user changed stays.
cp -n "$top/print/drivers/"*.DRV "$demo/TREIBER/" 2>/dev/null || true
# The printer codes of Ctrl-F9 live in the program directory; a changed copy is kept.
cp -n "$top/workbench/font/PRNTCODE.MAK" "$demo/" 2>/dev/null || true
# The help file is the build's, not the user's: the demo always gets the one just built.
cp "$build/bin/YAL_HELP.HLP" "$demo/"
export YAL_HOME="$demo/"
export YAL_LPT1="$demo/LPT1.PRN"
export YAL_DRIVE_C="$demo"
cd "$demo"

echo "Demo-Verzeichnis: $demo  (Druckerausgabe LPT1 -> $YAL_LPT1)"
exec "$build/bin/yal" "$@"

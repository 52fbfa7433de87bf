#!/usr/bin/env bash
# Prepares the demo directory (its own YAL_HOME with sample files, LPT1 printing into a
# file there) and starts the suite's main program in it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${YAL_BUILD_DIR:-$top/build}
demo=${YAL_DEMO_DIR:-$top/demo-home}

mkdir -p "$demo"
cp -rn "$top/demo/." "$demo/" 2>/dev/null || true
export YAL_HOME="$demo/"
export YAL_LPT1="$demo/LPT1.PRN"
export YAL_DRIVE_C="$demo"
cd "$demo"

echo "Demo-Verzeichnis: $demo  (Druckerausgabe LPT1 -> $YAL_LPT1)"
if [ -x "$build/bin/yal" ]; then
  exec "$build/bin/yal" "$@"
fi
# Until the workbench exists, the most complete command-line program runs on the demo files.
for program in markolan sektorix tablexor resettor; do
  if [ -x "$build/bin/$program" ]; then
    case $program in
      markolan) exec "$build/bin/markolan" DEMO.LAB 3 ;;
      sektorix) exec "$build/bin/sektorix" /i:c ;;
      tablexor) exec "$build/bin/tablexor" KUNDEN.DBF ;;
      resettor) "$build/bin/resettor" LPT1; echo "LPT1 erhielt: $(xxd -p "$YAL_LPT1" | tail -c 40)"; exit 0 ;;
    esac
  fi
done

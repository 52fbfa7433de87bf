#!/usr/bin/env bash
# Renders every manual page with all of groff's warnings on; any warning fails. Also
# checks that each page has the sections an administrator looks for.
set -euo pipefail
status=0
for page in "$@"; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >/dev/null) || true
  if [ -n "$warnings" ]; then
    echo "$page: $warnings"
    status=1
  fi
  for section in NAME SYNOPSIS DESCRIPTION ENVIRONMENT FILES "EXIT STATUS" EXAMPLES; do
    grep -q "^\.SH \"\?$section\"\?$" "$page" || { echo "$page: no section $section"; status=1; }
  done
done
exit $status

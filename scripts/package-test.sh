#!/usr/bin/env bash
# Builds the Debian package from a build directory and checks it with lintian (any error or
# warning fails); then, as root, installs it on this machine, uses it as a workshop user
# with an empty home would (markolan from PATH, yal in tmux, man), checks that nothing was
# written into the installed directories, and removes it again.
# package-test.sh [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)

passed=0
failed=0
check() {  # check "what" command...
  local what=$1; shift
  if "$@"; then passed=$((passed + 1)); echo "ok: $what"; else failed=$((failed + 1)); echo "FAILED: $what"; fi
}

rm -f "$build"/yal_*.deb
(cd "$build" && cpack -G DEB >/dev/null 2>&1)
deb=$(ls "$build"/yal_*.deb)
# The CUPS printer ports load libcups at run time: the package names it itself.
check "the package depends on libcups2" sh -c "dpkg-deb -f '$deb' Depends | grep -q 'libcups2'"
check "lintian --pedantic finds no error and no warning" \
  lintian --pedantic --info --fail-on error,warning "$deb"
unpacked=$(mktemp -d /tmp/yal-package-contents.XXXXXX)
dpkg-deb -x "$deb" "$unpacked"
check "the package holds the eight programs and nothing else in /usr/bin" \
  test "$(ls "$unpacked/usr/bin" | tr '\n' ' ')" = "clustrax glyphner markolan punktor resettor sektorix tablexor yal "
hardened() {  # every program with full RELRO and no .comment section
  local program
  for program in "$unpacked"/usr/bin/*; do
    readelf -d "$program" | grep -q BIND_NOW || return 1
    readelf -l "$program" | grep -q GNU_RELRO || return 1
    readelf -S "$program" | grep -q '\.comment' && return 1
  done
  return 0
}
check "every program is linked with relro and now and has no .comment section" hardened
rm -rf "$unpacked"

if [ "$(id -u)" -ne 0 ]; then
  echo "package test: $passed passed, $failed failed; installing skipped (needs root)"
  [ "$failed" -eq 0 ]
  exit
fi

export DEBIAN_FRONTEND=noninteractive
apt-get install -o DPkg::Lock::Timeout=600 -y -qq --no-install-recommends "$deb" >/dev/null 2>&1

# A user of its own per run, so that two runs on one machine never share one.
user=yalpaket$$
home=$(mktemp -d /tmp/yal-package-home.XXXXXX)
socket=yal-package-$$
cleanup() {
  runuser -u "$user" -- tmux -L "$socket" kill-server 2>/dev/null || true
  userdel "$user" 2>/dev/null || true
  rm -rf "$home"
  apt-get remove -o DPkg::Lock::Timeout=600 -y -qq yal >/dev/null 2>&1 || dpkg -r yal >/dev/null 2>&1 || true
}
trap cleanup EXIT
userdel "$user" 2>/dev/null || true
useradd -M -d "$home" -s /bin/sh "$user"
chown "$user:" "$home"
chmod 700 "$home"

installed() {  # every installed file with its size, mode and time
  { dpkg -L yal; find /usr/share/yal; } | sort -u | while read -r name; do
    [ -e "$name" ] && stat -c '%n %s %a %Y' "$name"
  done
}
before=$(installed)
as_user() { runuser -u "$user" -- env -i HOME="$home" PATH=/usr/bin:/bin TERM=xterm-256color LANG=C.UTF-8 "$@"; }

# markolan from PATH prints the demo label file into a file port.
as_user sh -c 'mkdir -p "$HOME/arbeit" && cd "$HOME/arbeit" && cp /usr/share/yal/DEMO.LAB . &&
               YAL_LPT1="$HOME/arbeit/LPT1.PRN" markolan DEMO.LAB 2 </dev/null >markolan.txt 2>&1'
check "markolan from PATH prints the demo labels into a file port" test -s "$home/arbeit/LPT1.PRN"
check "markolan stores the new serial number in the label file" \
  grep -q "LETZTE SERIENNUMMER ________:102" "$home/arbeit/DEMO.LAB"

# punktor from PATH draws what markolan printed, as text and as a PDF.
as_user sh -c 'cd "$HOME/arbeit" && punktor --text --pdf lauf.pdf LPT1.PRN >vorschau.txt 2>&1'
check "punktor from PATH shows the printed labels" grep -q "Typenschild 4711-0815" "$home/arbeit/vorschau.txt"
check "punktor writes the PDF" grep -q "^%PDF-" "$home/arbeit/lauf.pdf"

# yal starts in tmux and makes its program directory below the user's home.
as_user tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -s yal 'cd "$HOME" && yal; echo "EXIT:$?" > "$HOME/exit.txt"'
# Waits up to twenty seconds for a text on yal's screen.
screen_shows() {
  for _ in $(seq 1 200); do
    as_user tmux -L "$socket" capture-pane -p -t yal 2>/dev/null | grep -q "$1" && return 0
    sleep 0.1
  done
  return 1
}
check "yal draws its workbench in tmux" screen_shows "F10"
check "yal writes its configuration into ~/.local/share/yal" test -f "$home/.local/share/yal/YAL_CONF.CFG"
check "the shipped demo label file is seeded into the user's directory" test -f "$home/.local/share/yal/DEMO.LAB"
check "the printer drivers are seeded into the user's TREIBER" test -f "$home/.local/share/yal/TREIBER/DEUTSCH.DRV"
check "the shipped printer codes are seeded into the user's directory" test -f "$home/.local/share/yal/PRNTCODE.MAK"
check "the help file is seeded into the user's directory" test -f "$home/.local/share/yal/YAL_HELP.HLP"
# The About box and the printer-type note of the first start go with Esc.
for _ in 1 2 3; do as_user tmux -L "$socket" send-keys -t yal Escape; sleep 0.3; done
# The printer presets come after the start-up notices.
check "the first start writes the printer presets" test -f "$home/.local/share/yal/YAL_PRN.CFG"
# F1 shows the installed help, Esc closes it.
as_user tmux -L "$socket" send-keys -t yal F1
check "F1 shows the installed help" screen_shows "YAL - die Werkbank"
as_user tmux -L "$socket" send-keys -t yal Escape
sleep 0.3
as_user tmux -L "$socket" send-keys -t yal M-x
for _ in $(seq 1 100); do [ -f "$home/exit.txt" ] && break; sleep 0.1; done
check "yal ends with Alt-X and exit code 0" grep -q "EXIT:0" "$home/exit.txt"

check "man markolan renders" as_user sh -c "MANPAGER=cat man markolan 2>/dev/null | grep -q 'markolan - print a run'"
check "man punktor renders" as_user sh -c "MANPAGER=cat man punktor 2>/dev/null | grep -q 'punktor - print preview'"
after=$(installed)
check "nothing was written into the installed directories" test "$before" = "$after"

# An upgrade reaches the user: a second package version, the first one's files with a
# corrected help file and drivers, replaces what the user never changed and puts the new
# version beside what they did.
data="$home/.local/share/yal"
next=$(mktemp -d /tmp/yal-package-next.XXXXXX)
dpkg-deb -R "$deb" "$next/tree"
sed -i 's/^Version: .*/Version: 2.38.0+upgrade1/' "$next/tree/DEBIAN/control"
printf 'Korrigiert\r\n' >> "$next/tree/usr/share/yal/TREIBER/DUMMY.DRV"
printf 'Korrigiert\r\n' >> "$next/tree/usr/share/yal/TREIBER/DEUTSCH.DRV"
(cd "$next/tree" && find usr -type f -exec md5sum {} + > DEBIAN/md5sums)
dpkg-deb -b --root-owner-group "$next/tree" "$next/yal-next.deb" >/dev/null
as_user sh -c 'printf "Eigene Zeile\r\n" >> "$HOME/.local/share/yal/TREIBER/DEUTSCH.DRV"'
changed=$(cat "$data/TREIBER/DEUTSCH.DRV")
unchanged_help=$(md5sum < "$data/YAL_HELP.HLP")
apt-get install -o DPkg::Lock::Timeout=600 -y -qq --no-install-recommends "$next/yal-next.deb" >/dev/null 2>&1
check "the second package version is installed" sh -c "dpkg-query -W -f '\${Version}' yal | grep -q upgrade1"
rm -f "$home/exit.txt"
as_user tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -s yal 'cd "$HOME" && yal; echo "EXIT:$?" > "$HOME/exit.txt"'
check "the start after the upgrade names the new version beside the changed driver" \
  screen_shows "Neue Fassungen liegen neben"
check "a seeded file the user never changed follows the upgrade" \
  cmp -s "$data/TREIBER/DUMMY.DRV" /usr/share/yal/TREIBER/DUMMY.DRV
check "a file the user changed stays as they left it" test "$(cat "$data/TREIBER/DEUTSCH.DRV")" = "$changed"
check "the new version of the changed file lies beside it as NAME.NEU" \
  cmp -s "$data/TREIBER/DEUTSCH.DRV.NEU" /usr/share/yal/TREIBER/DEUTSCH.DRV
check "a file the upgrade did not change is left alone" test "$(md5sum < "$data/YAL_HELP.HLP")" = "$unchanged_help"
for _ in 1 2 3 4; do as_user tmux -L "$socket" send-keys -t yal Escape; sleep 0.3; done
as_user tmux -L "$socket" send-keys -t yal M-x
for _ in $(seq 1 100); do [ -f "$home/exit.txt" ] && break; sleep 0.1; done
rm -f "$home/exit.txt"
as_user tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -s yal 'cd "$HOME" && yal; echo "EXIT:$?" > "$HOME/exit.txt"'
started_without_notice() {
  screen_shows "F10" || return 1
  sleep 0.5
  ! as_user tmux -L "$socket" capture-pane -p -t yal | grep -q "Neue Fassungen"
}
check "the next start comes up without the notice: it is shown once" started_without_notice
for _ in 1 2 3; do as_user tmux -L "$socket" send-keys -t yal Escape; sleep 0.3; done
as_user tmux -L "$socket" send-keys -t yal M-x
for _ in $(seq 1 100); do [ -f "$home/exit.txt" ] && break; sleep 0.1; done
rm -rf "$next"

echo "package test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# After a copy to a typed target the other panel shows its own path again, header and list:
# the screen equals that of a run that only moved the cursor to the same file.
set -uo pipefail
program=$1
m=$(mktemp -d)
trap 'rm -rf "$m"' EXIT
source "$(dirname "$0")/machine.sh"
setup() {
  file "$C/SRC/A.TXT" 100
  mkdir -p "$D/ZIEL"
}
copy_machine

run() { # script, screen
  printf "$1"'dump screen "%s"\n' "$2" >"$m/script"
  TANDOR_MACHINE=$m TANDOR_SCRIPT=$m/script TANDOR_TRANSCRIPT=/dev/null TANDOR_DISPLAY=headless "$program" ohne
  [ $? = 3 ] || { echo "the run for $2 did not end with its script" >&2; exit 1; }
}
run 'key Down\nkey F5\nset 9002 "d:\\\\ziel"\npush 1\n' copied.png
[ -f "$D/ZIEL/A.TXT" ] || { echo "nothing was copied to D:\\ZIEL" >&2; exit 1; }
run 'key Down\n' moved.png
cmp -s "$m/copied.png" "$m/moved.png" || { echo "the screens differ after the copy to a typed target" >&2; exit 1; }

#!/usr/bin/env bash
# tandor-dos copy onto the source itself under other names (a hard link, a symbolic link,
# the same name; on its drive and on another): refused, and the source keeps its bytes.
set -uo pipefail
tool=$1
machine=$(mktemp -d)
trap 'rm -rf "$machine"' EXIT
export TANDOR_MACHINE=$machine
c=$machine/drives/C d=$machine/drives/D
mkdir -p "$c/SRC" "$c/DST" "$d"
printf '[drive C]\nroot=drives/C\n[drive D]\nroot=drives/D\n' >"$machine/machine.ini"
printf 'Inhalt der Quelle\r\n' >"$c/SRC/A.TXT"
ln "$c/SRC/A.TXT" "$c/DST/HARD.TXT"
ln "$c/SRC/A.TXT" "$d/HARD.TXT"
ln -s ../SRC/A.TXT "$c/DST/SOFT.TXT"
ln -s ../C/SRC/A.TXT "$d/SOFT.TXT"
ln "$c/SRC/A.TXT" "$d/A.TXT"

failed=0
for target in 'C:\SRC\A.TXT' 'C:\SRC' 'C:\DST\HARD.TXT' 'C:\DST\SOFT.TXT' 'D:\HARD.TXT' 'D:\SOFT.TXT' 'D:\'; do
  got=$("$tool" copy 'C:\SRC\A.TXT' "$target" 2>&1; echo "status $?")
  if [ "$got" != $'DOS error 5\nstatus 1' ]; then
    echo "copy onto $target: $got" >&2
    failed=1
  fi
done
if [ "$(cat "$c/SRC/A.TXT")" != $'Inhalt der Quelle\r' ]; then
  echo "the source lost its content" >&2
  failed=1
fi
exit $failed

#!/usr/bin/env bash
# tandor-dos on a small machine: every command once, its output and exit status
# compared with the transcript below.
set -uo pipefail
tool=$1
machine=$(mktemp -d)
trap 'rm -rf "$machine"' EXIT
export TANDOR_MACHINE=$machine TZ=UTC
c=$machine/drives/C
mkdir -p "$c/WINDOWS" "$machine/drives/D"
printf '[drive C]\nroot=drives/C\nlabel=SYSTEM\ncapacity=100000\n[drive D]\ntype=removable\nroot=drives/D\nreadonly=1\ncapacity=5000\n[drive E]\ntype=remote\nroot=\n' >"$machine/machine.ini"
printf 'Zeile 1\r\n' >"$c/WINDOWS/Größe.txt"
printf 'x' >"$c/WINDOWS/Long name.text"
printf 'Erst lesen\r\n' >"$c/README"
touch -d '1994-06-15 13:45:31' "$c/WINDOWS/Größe.txt" "$c/WINDOWS/Long name.text"

run() {
  echo "> $*"
  "$tool" "$@" 2>&1 | sed 's/\r/\\r/g'
  echo "status ${PIPESTATUS[0]}"
}

actual=$(
  run drives
  run dir 'C:\WINDOWS\*.*' 0x07
  run md 'C:\NEU'
  run copy 'C:\WINDOWS\größe.txt' 'C:\NEU'
  run dir 'c:\neu\*.*' 7
  run type 'C:\NEU\GRÖSSE.TXT'
  run type 'C:\NEU\GRÖßE.TXT'
  run attrib 'C:\NEU\GRÖßE.TXT' 0x21
  run attrib 'C:\NEU\GRÖßE.TXT'
  run del 'C:\NEU\GRÖßE.TXT'
  run attrib 'C:\NEU\GRÖßE.TXT' 0x20
  run ren 'C:\NEU\GRÖßE.TXT' 'C:\NEU\KLEIN.TXT'
  run del 'C:\NEU\KLEIN.TXT'
  run rd 'C:\NEU'
  run label D: NEU
  run label C:
  run label C: 'Daten 1994'
  run label C:
  touch -d '2001-02-03 04:05:06' "$c"
  run dir 'C:\*.*' 0x08
  run host 'c:\windows\long*'
  run host 'c:\windows\longn~il.tex'
  run host 'c:\windows\größe.txt'
  run host 'C:\README.'
  run dir 'Q:\*.*'
  run dir 'E:\*.*'
  run dir 'C:\NICHTS\*.*'
  run frobnicate
)
actual=${actual//$machine/MACHINE}

expected=$(cat <<'END'
> drives
C: fixed "SYSTEM" 99978 100000
D: removable "" 5000 5000
E: remote "" -1 -1
status 0
> dir C:\WINDOWS\*.* 0x07
GRÖßE.TXT 0x20 9 15.06.1994 13:45:30
LONGN~IL.TEX 0x20 1 15.06.1994 13:45:30
status 0
> md C:\NEU
status 0
> copy C:\WINDOWS\größe.txt C:\NEU
status 0
> dir c:\neu\*.* 7
GRÖßE.TXT 0x20 9 15.06.1994 13:45:30
status 0
> type C:\NEU\GRÖSSE.TXT
DOS error 2
status 1
> type C:\NEU\GRÖßE.TXT
Zeile 1\r
status 0
> attrib C:\NEU\GRÖßE.TXT 0x21
status 0
> attrib C:\NEU\GRÖßE.TXT
0x21
status 0
> del C:\NEU\GRÖßE.TXT
DOS error 5
status 1
> attrib C:\NEU\GRÖßE.TXT 0x20
status 0
> ren C:\NEU\GRÖßE.TXT C:\NEU\KLEIN.TXT
status 0
> del C:\NEU\KLEIN.TXT
status 0
> rd C:\NEU
status 0
> label D: NEU
DOS error 19
status 1
> label C:
SYSTEM
status 0
> label C: Daten 1994
status 0
> label C:
DATEN 1994
status 0
> dir C:\*.* 0x08
DATEN 19.94 0x08 0 03.02.2001 04:05:06
status 0
> host c:\windows\long*
DOS error 3
status 1
> host c:\windows\longn~il.tex
MACHINE/drives/C/WINDOWS/Long name.text
status 0
> host c:\windows\größe.txt
MACHINE/drives/C/WINDOWS/Größe.txt
status 0
> host C:\README.
MACHINE/drives/C/README
status 0
> dir Q:\*.*
DOS error 15
status 1
> dir E:\*.*
DOS error 21
status 1
> dir C:\NICHTS\*.*
DOS error 3
status 1
> frobnicate
usage: tandor-dos drives | dir PATTERN [MASK] | attrib PATH [0xAA] |
       label D: [NAME] | host PATH | md PATH | rd PATH | del PATH |
       ren OLD NEW | type PATH | copy FROM TO
status 2
END
)

if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual")
  exit 1
fi

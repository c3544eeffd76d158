# The session cases' machine: drives C: and D: under Windows 3.1, the program at
# C:\WINDOWS\WTNDR\wtndr.EXE with its launcher beside it, the installer's wtndr.INI,
# SYSTEM.INI naming the Program Manager, empty WIN.INI lists, the programs CLOCK.EXE,
# CALC.EXE and WRITE.EXE in the Windows directory and a left-over c:\b-dummy.bat.
source "$(dirname "${BASH_SOURCE[0]}")/../wtndr/fixtures.sh"
machine "$m" 640x480 8x16
settings "$m" 'C:\' 'C:\WINDOWS' true false true 0
w=$m/drives/C/WINDOWS
for name in WTNDR/wtndr.EXE WTNDR/wtndrST.EXE CLOCK.EXE CALC.EXE WRITE.EXE; do file "$w/$name" 100; done
file "$m/drives/C/b-dummy.bat" 20
# For the setups, one of the settings lines: systemini KEY VALUE, winini KEY VALUE,
# wtndrini SECTION KEY VALUE (a VALUE of "-" deletes the key).
ini_line() { # file section key value|-
  python3 - "$@" <<'PY'
import sys, re
path, section, key, value = sys.argv[1:]
text = open(path, newline='').read()
lines = [l for l in text.split('\r\n') if l != '' or False]
out, inside, done = [], False, False
for l in lines:
    if l.startswith('['):
        if inside and not done and value != '-':
            out.append(f'{key}={value}'); done = True
        inside = l[1:-1].lower() == section.lower()
    elif inside and l.split('=')[0].lower() == key.lower():
        if value != '-': out.append(f'{key}={value}')
        done = True
        continue
    out.append(l)
if not done and value != '-':
    if not inside: out.append(f'[{section}]')
    out.append(f'{key}={value}')
open(path, 'w', newline='').write('\r\n'.join(out) + '\r\n')
PY
}
systemini() { ini_line "$w/SYSTEM.INI" boot "$1" "$2"; }
winini() { ini_line "$w/WIN.INI" windows "$1" "$2"; }
wtndrini() { ini_line "$w/wtndr.INI" "$1" "$2" "$3"; }

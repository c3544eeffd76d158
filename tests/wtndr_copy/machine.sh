# The machine of the copy, move, search and object cases: C: (with the Windows directory),
# D:, E: with `capacity` bytes (default 4096; empty: the host's own) and the write-protected
# F:. The case's NAME.sh, sourced after this file, may set `left`, `right` (the panels' paths)
# and `capacity`, and defines `setup`, which makes the case's entries through the helpers
# below (host folders $C $D $E $F); copy_machine then gives every entry the time 17.05.2020
# 10:20:30. It may define `after`, which gets the machine folder the run left before that is
# listed.
C=$m/drives/C D=$m/drives/D E=$m/drives/E F=$m/drives/F
left='C:\SRC\' right='D:\' capacity=4096

# file PATH SIZE: a file of SIZE bytes of its own name repeated, so every file differs.
file() { mkdir -p "$(dirname "$1")" && yes "$(basename "$1")" | head -c "$2" >"$1"; }
after() { :; }

copy_machine() {
  mkdir -p "$C/WINDOWS" "$D" "$E" "$F"
  cat >"$m/machine.ini" <<INI
[windows]
version=3.10
mode=enhanced
screen=640x480
windir=C:\\WINDOWS
sysdir=C:\\WINDOWS\\SYSTEM
path=C:\\WINDOWS
[drive C]
type=fixed
root=drives/C
[drive D]
type=fixed
root=drives/D
[drive E]
type=fixed
root=drives/E
${capacity:+capacity=$capacity}
[drive F]
type=fixed
root=drives/F
readonly=1
INI
  printf '[boot]\r\nshell=progman.exe\r\n' >"$C/WINDOWS/SYSTEM.INI"
  printf '[windows]\r\nload=\r\nrun=\r\n' >"$C/WINDOWS/WIN.INI"
  printf '%s\r\n' '[BOOT]' 'bdlg=ja' 'wobaum=true' "lipfad=$left" "repfad=$right" 'sortierung=true' \
    'hochrunter=true' '[EIGENART]' 'launch=C:\WINDOWS\WTNDR\wtndrST.EXE' 'tndr=C:\WINDOWS\WTNDR\wtndr.EXE' \
    'module=C:\WINDOWS\WTNDR\wtndrMO' 'sfarbe=0' >"$C/WINDOWS/wtndr.INI"
  setup
  find "$m/drives" -mindepth 2 ! -path "$C/WINDOWS*" -exec touch -h -d '2020-05-17 10:20:30' {} +
}

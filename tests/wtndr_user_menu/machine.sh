# The user menu cases' machine: drives C: and D: (empty), Windows 3.1 and the installer's
# wtndr.INI with the left panel in C:\, the right one in D:\ and an empty menu. The
# setups add to it with
#   entries "NAME|PROGRAM" ...   the menu: n<k> and p<k> for each, and panz
#   count VALUE                  panz alone; `count -` removes the key
#   ini_line SECTION KEY VALUE   any other key of wtndr.INI (`-` removes it)
#   windows KEY=VALUE            a line of machine.ini's [windows] (version=3.00)
source "$(dirname "${BASH_SOURCE[0]}")/../wtndr/fixtures.sh"
mkdir -p "$m/drives/C/WINDOWS/SYSTEM" "$m/drives/D"
ini=$m/drives/C/WINDOWS/wtndr.INI
printf '[windows]\nscreen=640x480\nbaseunits=8x16\n' >"$m/machine.ini"
printf '[drive C]\ntype=fixed\nroot=drives/C\n[drive D]\ntype=fixed\nroot=drives/D\n' >>"$m/machine.ini"
printf '[boot]\r\nshell=progman.exe\r\n' >"$m/drives/C/WINDOWS/SYSTEM.INI"
printf '[windows]\r\nload=\r\nrun=\r\n' >"$m/drives/C/WINDOWS/WIN.INI"
settings "$m" 'C:\' 'D:\' true true true 0
mkdir -p "$m/drives/C/WINDOWS/WTNDR" && echo wtndr >"$m/drives/C/WINDOWS/WTNDR/wtndr.EXE"

# Replaces or removes KEY in SECTION (both as the file spells them); a new key goes last.
# The value is written in ANSI, as the programs read it.
ini_line() {
  SECTION="[$1]" KEY=$2 VALUE=$(printf '%s' "$3" | iconv -f UTF-8 -t WINDOWS-1252) awk '
    BEGIN { section = ENVIRON["SECTION"]; key = ENVIRON["KEY"]; value = ENVIRON["VALUE"] }
    function add() { if (inside && !done && value != "-") print key "=" value "\r"; done = 1 }
    /^\[/ { if (inside) add(); inside = index(toupper($0), toupper(section)) == 1 }
    inside && index($0, key "=") == 1 { if (value != "-") print key "=" value "\r"; done = 1; next }
    { print }
    END { if (inside) add() }' "$ini" >"$ini.new" && mv "$ini.new" "$ini"
}
count() { ini_line STARTUP panz "$1"; }
entries() {
  local k=0 entry
  for entry in "$@"; do
    ini_line STARTUP "n$k" "${entry%%|*}"
    ini_line STARTUP "p$k" "${entry#*|}"
    k=$((k + 1))
  done
  count $k
}
windows() { sed -i "1a $1" "$m/machine.ini"; }

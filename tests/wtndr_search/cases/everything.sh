# Pattern "*": every file of the drive reachable through plain directories, each once,
# hidden and system files too; never the label, never what lies in a directory with the
# read-only, hidden, system or archive bit.
left='C:\'
setup() {
  sed -i '/^root=drives\/C$/a label=PLATTE' "$m/machine.ini"
  file "$C/MAKEFILE" 1
  file "$C/TOP/PLAIN.TXT" 2
  file "$C/TOP/HIDDEN.TXT" 3
  attrib 'C:\TOP\HIDDEN.TXT' 0x22
  file "$C/TOP/SYSTEM.SYS" 4
  attrib 'C:\TOP\SYSTEM.SYS' 0x24
  for bits in 11 12 14 30; do
    file "$C/DIR$bits/IN$bits.TXT" 5
    attrib "C:\\DIR$bits" 0x$bits
  done
}

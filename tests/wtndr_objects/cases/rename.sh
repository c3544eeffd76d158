# Renaming a directory, a read-only file and a hidden system file; the unchanged name and
# Cancel read nothing anew, so a mark survives them.
setup() {
  mkdir -p "$C/SRC/SUB"
  file "$C/SRC/A.TXT" 10
  file "$C/SRC/B.TXT" 20
  file "$C/SRC/RO.TXT" 30
  file "$C/SRC/HS.SYS" 40
  attrib 'C:\SRC\RO.TXT' 0x21
  attrib 'C:\SRC\HS.SYS' 0x26
}

# A directory, a hidden system file, a read-only file, and a file on a write-protected drive.
right='F:\'
setup() {
  mkdir -p "$C/SRC/DIR"
  file "$C/SRC/HS.SYS" 10
  file "$C/SRC/R.TXT" 20
  file "$F/W.TXT" 30
  attrib 'C:\SRC\HS.SYS' 0x26
  attrib 'C:\SRC\R.TXT' 0x21
}

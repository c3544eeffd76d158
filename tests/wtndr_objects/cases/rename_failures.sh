# "..", a name that exists, an empty and an invalid name, a write-protected drive.
right='F:\'
setup() {
  file "$C/SRC/A.TXT" 10
  file "$C/SRC/B.TXT" 20
  file "$F/C.TXT" 30
  attrib 'C:\SRC\A.TXT' 0x23
}

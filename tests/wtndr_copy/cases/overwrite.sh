# Targets that exist: A read-only (answered Yes), C (answered No), F a directory (no
# question: the target cannot be created, which stops the copy before G). B is a read-only
# source, E an empty hidden one.
setup() {
  file "$C/SRC/A.TXT" 100
  file "$C/SRC/B.TXT" 200
  file "$C/SRC/C.TXT" 300
  file "$C/SRC/E.TXT" 0
  file "$C/SRC/F.TXT" 10
  file "$C/SRC/G.TXT" 10
  mkdir "$D/F.TXT"
  file "$D/A.TXT" 50
  file "$D/C.TXT" 60
  attrib 'C:\SRC\B.TXT' 0x21
  attrib 'C:\SRC\E.TXT' 0x22
  attrib 'D:\A.TXT' 0x21
}

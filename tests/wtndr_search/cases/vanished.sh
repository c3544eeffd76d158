# Hits that go while the result list is open (see vanish_program.cpp): a file in C:\KEEP,
# then the directory C:\GONE with its file.
setup() {
  file "$C/KEEP/A.TXT" 1
  file "$C/KEEP/LOST.TXT" 2
  file "$C/KEEP/Z.TXT" 3
  file "$C/GONE/INNER.TXT" 4
}

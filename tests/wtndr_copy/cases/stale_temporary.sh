# A temporary that a killed copy left in D:\ (read-only already) goes with the next copy
# into D:\; names the copy never makes stay.
setup() {
  file "$C/SRC/A.TXT" 100
  file "$D/~COPY000.\$\$\$" 65535
  file "$D/~COPY12.\$\$\$" 10
  file "$D/~COPYABC.\$\$\$" 10
  file "$D/~COPY001.TXT" 10
  attrib 'D:\~COPY000.$$$' 0x21
}

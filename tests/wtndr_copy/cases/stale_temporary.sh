# A temporary that a killed copy left in D:\ (hidden and system, and read-only already) goes
# with the next copy into D:\; files the copy never makes stay, also one of the same name
# without the hidden and system bits.
setup() {
  file "$C/SRC/A.TXT" 100
  file "$D/~COPY000.\$\$\$" 65535
  file "$D/~COPY001.\$\$\$" 10
  file "$D/~COPY12.\$\$\$" 10
  file "$D/~COPYABC.\$\$\$" 10
  attrib 'D:\~COPY000.$$$' 0x27
  attrib 'D:\~COPY12.$$$' 0x26
  attrib 'D:\~COPYABC.$$$' 0x26
}

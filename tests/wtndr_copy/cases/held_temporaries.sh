# Another copy at work in E:\ holds ~COPY000.$$$ for the whole run and ~COPY001.$$$ until
# step 5, where the copy of B.TXT begins: the copy of A.TXT leaves both alone, the copy
# of B.TXT removes the one now released, and the one still held stays.
right='E:\' capacity=1000000
setup() {
  file "$C/SRC/A.TXT" 100
  file "$C/SRC/B.TXT" 200
  file "$E/~COPY000.\$\$\$" 10
  file "$E/~COPY001.\$\$\$" 20
  attrib 'E:\~COPY000.$$$' 0x26
  attrib 'E:\~COPY001.$$$' 0x26
}

# A read-only hidden file, a link to nothing and no file at all.
setup() {
  file "$C/SRC/RH.TXT" 1234
  attrib 'C:\SRC\RH.TXT' 0x23
  ln -s nowhere "$C/SRC/GONE.TXT"
}

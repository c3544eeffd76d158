# A directory, a read-only hidden file, and a link to nothing, which cannot be opened.
setup() {
  mkdir -p "$C/SRC/DIR"
  file "$C/SRC/RH.TXT" 1234
  attrib 'C:\SRC\RH.TXT' 0x23
  ln -s nowhere "$C/SRC/GONE.TXT"
}

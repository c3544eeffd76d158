# Onto the write-protected F:: the directory's first file cannot be created, which stops
# the whole copy; F: keeps what it had.
right='F:\'
setup() {
  file "$C/SRC/DIR/X.TXT" 100
  file "$C/SRC/A.TXT" 200
  file "$C/SRC/B.TXT" 300
  file "$F/OLD.TXT" 50
}

# A directory OLD and a file A.TXT beside the new ones.
setup() {
  mkdir -p "$C/SRC/OLD"
  file "$C/SRC/A.TXT" 10
}

# The targets are the sources themselves under other names: A.TXT through a hard link and
# B.TXT through a symbolic link, on D: (another drive) and in C:\DST\ (the same drive).
# Neither may be emptied by a copy onto itself.
setup() {
  file "$C/SRC/A.TXT" 1000
  file "$C/SRC/B.TXT" 500
  mkdir -p "$C/DST"
  ln "$C/SRC/A.TXT" "$D/A.TXT"
  ln -s ../C/SRC/B.TXT "$D/B.TXT"
  ln "$C/SRC/A.TXT" "$C/DST/A.TXT"
  ln -s ../SRC/B.TXT "$C/DST/B.TXT"
}

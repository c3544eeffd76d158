# A tree whose eighth level lies beyond the longest path DOS takes, so that it cannot be
# entered; ZZ, a sibling of the deep branch, comes after it.
setup() {
  local deep=$C/SRC/DEEP
  file "$deep/F.TXT" 10
  for level in 1 2 3 4 5 6 7 8; do deep=$deep/LEVEL00$level; done
  file "$deep/H.TXT" 10
  file "$C/SRC/DEEP/LEVEL001/LEVEL002/LEVEL003/LEVEL004/LEVEL005/LEVEL006/G.TXT" 20
  file "$C/SRC/DEEP/ZZ/Z.TXT" 30
}

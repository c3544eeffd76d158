# Cancel at the overwrite question inside the first of two marked trees.
setup() {
  file "$C/SRC/T1/A.TXT" 10
  file "$C/SRC/T1/B.TXT" 20
  file "$C/SRC/T1/C.TXT" 30
  file "$C/SRC/T2/D.TXT" 40
  file "$C/SRC/Z.TXT" 50
  file "$D/T1/B.TXT" 5
}

# The progress window's cancel button, pressed while the question about B is up: the tree
# and A are moved and lose their marks, B (not replaced) and C stay where they are, marked.
# On the larger screen the question leaves the button free ($m: the runner's machine folder).
right='C:\DST\'
setup() {
  sed -i 's/^screen=.*/screen=1024x768/' "$m/machine.ini"
  file "$C/SRC/TREE/T.TXT" 10
  file "$C/SRC/A.TXT" 10
  file "$C/SRC/B.TXT" 20
  file "$C/SRC/C.TXT" 30
  file "$C/DST/B.TXT" 5
}

# Nothing marked with the cursor on "..", and a directory whose tree holds the target.
right='C:\SRC\TREE\SUB\'
setup() {
  file "$C/SRC/TREE/SUB/A.TXT" 10
}

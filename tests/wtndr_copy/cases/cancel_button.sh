# The progress window's cancel button, pressed while the box says that P cannot be opened:
# the copy stops before Z.
setup() {
  file "$C/SRC/A.TXT" 10
  mkfifo "$C/SRC/P.TXT"
  file "$C/SRC/Z.TXT" 30
}

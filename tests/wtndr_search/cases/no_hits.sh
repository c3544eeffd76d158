# "?" is a plain character; the pattern dialog's Cancel searches nothing.
left='C:\'
setup() {
  file "$C/ABC.TXT" 1
}

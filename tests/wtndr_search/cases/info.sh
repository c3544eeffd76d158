# The information button for a hidden read-only file, which keeps its attributes, and for
# a pipe, which cannot be opened.
setup() {
  file "$C/DOCS/NOTE.TXT" 1234
  attrib 'C:\DOCS\NOTE.TXT' 0x23
  mkfifo "$C/DOCS/GONE.TXT"
}

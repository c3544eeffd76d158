# The information button for a hidden read-only file: it keeps its attributes.
setup() {
  file "$C/DOCS/NOTE.TXT" 1234
  attrib 'C:\DOCS\NOTE.TXT' 0x23
}

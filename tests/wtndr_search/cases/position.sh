# A directory of 30 files: the 25th entry shows on the last row, the 5th on its own; a
# file in the root enters "C:\".
left='C:\'
setup() {
  for i in $(seq -w 1 30); do file "$C/MANY/F$i.TXT" 1; done
  file "$C/COMMAND.COM" 7
}

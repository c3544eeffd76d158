# The other panel shows the source directory itself under another name, through a link to
# it: neither the file nor the directory's file may be emptied by copying it onto itself.
left='C:\SRC\' right='C:\LNK\'
setup() {
  file "$C/SRC/A.TXT" 1000
  file "$C/SRC/D/F.TXT" 500
  ln -s SRC "$C/LNK"
}

# A tree of a few levels with README.TXT in several directories, one of them in a
# directory that is hidden and so never entered, and a link that leads back to the root.
setup() {
  file "$C/README.TXT" 10
  file "$C/SRC/README.TXT" 20
  file "$C/SRC/MAIN.C" 30
  file "$C/SRC/LIB/DEEP/README.TXT" 40
  file "$C/SRC/LIB/DEEP/README.DOC" 50
  file "$C/SECRET/README.TXT" 60
  attrib 'C:\SECRET' 0x12
  ln -s .. "$C/SRC/LOOP"
}

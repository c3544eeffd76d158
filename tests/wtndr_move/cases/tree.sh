# A tree two levels deep with a hidden file, a hidden directory with a subdirectory, a
# read-only directory, a link to a directory outside it and a file beside it: all of it
# arrives with its attributes, the link as a link, and the source tree is gone.
right='C:\DST\'
setup() {
  file "$C/SRC/TREE/A.TXT" 100
  file "$C/SRC/TREE/H.TXT" 20
  file "$C/SRC/TREE/SUB1/B.TXT" 200
  file "$C/SRC/TREE/SUB1/SUB2/C.TXT" 70000
  file "$C/SRC/TREE/HID/X.TXT" 10
  file "$C/SRC/TREE/HID/DEEP/Y.TXT" 10
  file "$C/SRC/TREE/SUB1/RO/Z.TXT" 10
  file "$C/ELSE/E.TXT" 10
  ln -s ../../ELSE "$C/SRC/TREE/LINK"
  file "$C/SRC/F.TXT" 30
  mkdir -p "$C/DST"
  attrib 'C:\SRC\TREE\H.TXT' 0x22
  attrib 'C:\SRC\TREE\HID' 0x12
  attrib 'C:\SRC\TREE\SUB1\RO' 0x11
}

# A tree into a directory of the same name at the target: a colliding file answered No
# keeps the rest of its directory, a hidden directory whose name is taken stays, the other
# files join the target, and the source tree stays with what was not moved.
right='C:\DST\'
setup() {
  file "$C/SRC/TREE/A.TXT" 10
  file "$C/SRC/TREE/SUB/B.TXT" 20
  file "$C/SRC/TREE/SUB/C.TXT" 30
  file "$C/SRC/TREE/SUB2/D.TXT" 40
  file "$C/SRC/TREE/SUB2/HID/E.TXT" 50
  file "$C/DST/TREE/SUB/B.TXT" 2
  file "$C/DST/TREE/SUB2/HID/OLD.TXT" 3
  attrib 'C:\SRC\TREE\SUB2\HID' 0x12
}

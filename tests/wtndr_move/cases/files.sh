# Files into another directory of the drive: A goes by the rename with its attributes, B
# replaces a read-only target after Yes, C stays after No, D stays because a directory
# holds its name there (the DOS error box).
right='C:\DST\'
setup() {
  file "$C/SRC/A.TXT" 10
  file "$C/SRC/B.TXT" 20
  file "$C/SRC/C.TXT" 30
  file "$C/SRC/D.TXT" 40
  file "$C/DST/B.TXT" 5
  file "$C/DST/C.TXT" 6
  file "$C/DST/D.TXT/OLD.TXT" 7
  attrib 'C:\SRC\A.TXT' 0x23
  attrib 'C:\DST\B.TXT' 0x21
}

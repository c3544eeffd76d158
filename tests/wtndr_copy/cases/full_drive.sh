# Onto the small drive E: (2,500 bytes): A fits, B is refused by the free-space check, C
# fills the drive, and D (a file that is larger than it is listed, as files of the host's
# /proc are) meets the full disk while it is written.
right='E:\' capacity=2500
setup() {
  file "$C/SRC/A.TXT" 1000
  file "$C/SRC/B.TXT" 5000
  file "$C/SRC/C.TXT" 1500
  ln -s /proc/version "$C/SRC/D.TXT"
}

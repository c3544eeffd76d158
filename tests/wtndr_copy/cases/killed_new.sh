# Killed while the second block of the read-only A.TXT goes to E:\, which has no A.TXT yet
# (and, without a capacity of its own, takes the new file without a name until it is
# whole): nothing of the copy is left, and the source stays read-only.
right='E:\' capacity=
setup() {
  file "$C/SRC/A.TXT" 150000
  attrib 'C:\SRC\A.TXT' 0x21
}

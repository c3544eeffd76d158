# Killed while the second block of the read-only A.TXT goes over the existing read-only
# E:\A.TXT: the old target stays whole under its name, the source stays read-only, and
# only the copy's own temporary is left.
right='E:\' capacity=1000000
setup() {
  file "$C/SRC/A.TXT" 150000
  file "$E/A.TXT" 300
  attrib 'C:\SRC\A.TXT' 0x21
  attrib 'E:\A.TXT' 0x21
}
# The temporary was made just now; with the case's time its listing stays the same.
after() { touch -d '2020-05-17 10:20:30' "$1/drives/E/~COPY000.\$\$\$"; }

# Three directories of twelve files; the cancel at the second step, after the twentieth
# entry, ends the walk in the second directory and the hits so far are listed.
setup() {
  for d in 1 2 3; do for i in $(seq -w 1 12); do file "$C/D$d/X$i.TXT" 1; done; done
}

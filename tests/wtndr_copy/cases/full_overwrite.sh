# A.TXT grows by 1000 bytes while it is copied (at step 2), so that E: cannot hold it
# beside the old E:\A.TXT: the copy goes over the old target, as the user agreed, and fits.
right='E:\' capacity=1600
setup() {
  file "$C/SRC/A.TXT" 500
  file "$E/A.TXT" 1000
}

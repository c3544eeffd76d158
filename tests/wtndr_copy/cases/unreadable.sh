# Sources that cannot be read: M is a file whose reading fails part-way (the host's
# /proc/self/mem), P a fifo, which the DOS layer will not open. A and Z are plain files.
setup() {
  file "$C/SRC/A.TXT" 3000
  ln -s /proc/self/mem "$C/SRC/M.TXT"
  mkfifo "$C/SRC/P.TXT"
  file "$C/SRC/Z.TXT" 10
}

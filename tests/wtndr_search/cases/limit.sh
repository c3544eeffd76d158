# More hits than the list can show: the warning, then the first 1651 hits. They lie in
# the Windows directory, which the check of the disk leaves out.
left='C:\'
setup() {
  mkdir -p "$C/WINDOWS/MANY"
  (cd "$C/WINDOWS/MANY" && touch $(seq -f 'F%04g' 1 1700))
}

# Typed targets: one that does not exist, a lone "\", the source directory itself, then
# an existing directory typed in lower case.
setup() {
  file "$C/SRC/A.TXT" 100
  mkdir -p "$D/ZIEL" "$D/OTHER"
}

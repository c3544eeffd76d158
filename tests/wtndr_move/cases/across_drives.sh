# Panels on C: and D:: refused before anything else is looked at (the cursor is on "..").
setup() {
  file "$C/SRC/A.TXT" 10
}

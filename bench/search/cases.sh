# Searching the whole drive C: for *.TXT (headless, scripted: Alt+F7, the pattern, the
# list of hits) beside `find -name '*.TXT'` of the drive's folder. The drive holds 100,000
# files in 5,000 directories (50 of 100); one file in every fifth directory is a .TXT, so
# that the 1,000 hits fit the list: a search that overflows it stops early.

bench_case search_100k s "find -name"
search_100k_setup() {
  need_space 1000 120000 || return 1
  make_machine "$here/m"
  C=$here/m/drives/C
  local top sub f dir file extension
  for ((top = 0; top < 50; ++top)); do
    for ((sub = 0; sub < 100; ++sub)); do
      printf -v dir '%s/T%02d/S%03d' "$C" "$top" "$sub"
      mkdir -p "$dir"
      for ((f = 0; f < 20; ++f)); do
        extension=DAT
        ((f == 0 && sub % 5 == 0)) && extension=TXT
        printf -v file '%s/F%04d.%s' "$dir" "$f" "$extension"
        : >"$file"
      done
    done
  done
  transcript=$here/transcript search 'dump dialog\n' || return 1
  grep -q '^control 273 static "1000"$' "$here/transcript" || { echo "the search does not find the 1,000 files" >&2; return 1; }
}
search() { # script lines at the list of hits
  run_manager "$here/m" 'C:\' "key Alt+F7\nset 286 \"*.TXT\"\npush 1\nexpect dialog GEFUNDENBOX\n$1push 2\n"
}
search_100k_ours() { timed search ''; }
search_100k_peer() {
  timed eval 'find "$C" -name "*.TXT" >/dev/null'
}

# Copies from C: to D: of one machine through the file manager (headless, scripted: F5, the
# dialog, the progress window at every block and file; the run includes the program's start)
# beside the host's tools copying the same data between the same folders.

copy_machine() { make_machine "$here/m"; C=$here/m/drives/C D=$here/m/drives/D; }

bench_case copy_1g s "dd bs=64K"
copy_1g_setup() {
  need_space 2600 || return 1
  copy_machine
  mkdir -p "$C/BIG"
  head -c $((1024 * 1024 * 1024)) /dev/urandom >"$C/BIG/BIG.DAT"
}
copy_1g_ours() {
  timed run_manager "$here/m" 'C:\BIG\' 'key Down\nkey F5\npush 1\n' || return 1
  cmp -s "$C/BIG/BIG.DAT" "$D/BIG.DAT" || { echo "the copy differs" >&2; return 1; }
  rm "$D/BIG.DAT"
}
copy_1g_peer() {
  timed dd if="$C/BIG/BIG.DAT" of="$D/BIG.DAT" bs=64K status=none || return 1
  rm "$D/BIG.DAT"
}

# copy_Nk: a tree of N thousand small files, 100 to a directory.
copy_tree_setup() { # directories
  need_space $(($1 * 100 * 4 / 1024 * 3 + 100)) $(($1 * 101 * 3)) || return 1
  copy_machine
  make_tree "$C/SMALL/TREE" "$1" 100
  files=$(($1 * 100))
}
copy_tree_ours() { # [display]
  timed run_manager "$here/m" 'C:\SMALL\' 'key Down\nkey F5\npush 1\n' "${1:-headless}" || return 1
  [ "$(count_files "$D/TREE")" = "$files" ] || { echo "the copy is incomplete" >&2; return 1; }
  rm -r "$D/TREE"
}
copy_tree_with() { # command...
  timed "$@" "$C/SMALL/TREE/" "$D/TREE" || return 1
  rm -r "$D/TREE"
}
for size in 1 10 100; do
  peer2=
  command -v rsync >/dev/null && peer2="rsync -a"
  bench_case "copy_${size}k" s "cp -r" "$peer2"
  eval "copy_${size}k_setup() { copy_tree_setup $((size * 10)); }"
  eval "copy_${size}k_ours() { copy_tree_ours; }"
  eval "copy_${size}k_peer() { copy_tree_with cp -r; }"
  eval "copy_${size}k_peer2() { copy_tree_with rsync -a; }"
done

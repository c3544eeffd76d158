# Deleting a tree of small files through the file manager (headless, scripted: F8, the
# confirmation, the "not empty" question, the progress window at every file) beside `rm -r`
# of a like tree on the same drive. Both trees are copies of one made before the rounds,
# written to the disk before either side is timed: a file whose blocks are still unwritten
# is removed far faster than one on the disk.

delete_tree_setup() { # directories
  need_space $(($1 * 100 * 4 / 1024 * 3 + 100)) $(($1 * 101 * 3)) || return 1
  make_machine "$here/m"
  C=$here/m/drives/C D=$here/m/drives/D
  make_tree "$here/TREE" "$1" 100
  mkdir -p "$C/WORK"
}
delete_tree_ours() {
  cp -r "$here/TREE" "$C/WORK/TREE"
  timed run_manager "$here/m" 'C:\WORK\' 'key Down\nkey F8\npush 6\npush 6\n' || return 1
  [ ! -e "$C/WORK/TREE" ] || { echo "the tree is still there" >&2; return 1; }
}
delete_tree_peer() {
  cp -r "$here/TREE" "$D/TREE"
  timed rm -r "$D/TREE"
}
for size in 1 10 100; do
  bench_case "delete_${size}k" s "rm -r"
  eval "delete_${size}k_setup() { delete_tree_setup $((size * 10)); }"
  eval "delete_${size}k_ours() { delete_tree_ours; }"
  eval "delete_${size}k_peer() { delete_tree_peer; }"
done

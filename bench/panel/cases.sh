# The file manager's start and end (headless, a script of nothing), and the time of one
# Down key on a panel of 1,024 entries: a run of 1,000 Down keys less a run of none, divided
# by 1,000 (the two runs' order alternates from round to round).

bench_case start_end ms
start_end_setup() { make_machine "$here/m"; }
start_end_ours() {
  local seconds
  seconds=$(clocked run_manager "$here/m" 'C:\' '') || return 1
  awk -v s="$seconds" 'BEGIN { printf "%.2f", s * 1000 }'
}

keys=1000
bench_case key_down us
key_down_setup() {
  make_machine "$here/m"
  local f file
  mkdir -p "$here/m/drives/C/KEYS"
  for ((f = 1; f < 1024; ++f)); do
    printf -v file '%s/F%04d.TXT' "$here/m/drives/C/KEYS" "$f"
    : >"$file"
  done
  printf 'key Down\\n%.0s' $(seq $keys) >"$here/downs"
}
key_down_ours() {
  local with without
  if ((round % 2 == 0)); then
    without=$(clocked run_manager "$here/m" 'C:\KEYS\' '') || return 1
    with=$(clocked run_manager "$here/m" 'C:\KEYS\' "$(<"$here/downs")") || return 1
  else
    with=$(clocked run_manager "$here/m" 'C:\KEYS\' "$(<"$here/downs")") || return 1
    without=$(clocked run_manager "$here/m" 'C:\KEYS\' '') || return 1
  fi
  awk -v a="$with" -v b="$without" -v n=$keys 'BEGIN { printf "%.2f", (a - b) / n * 1e6 }'
}

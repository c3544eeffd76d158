# The file manager in the SDL display (under the X server ./tandor provides) beside the
# headless one: the time from the start to the first frame presented, the resident memory
# at that frame (VmRSS and its peak VmHWM, while the program waits on the frame file), the
# copy of 10,000 small files (as copy_10k), and how often the idle program wakes up.

sdl_setup() {
  host_display_named || return 1
  make_machine "$here/m"
}

# Milliseconds from the start of a run of nothing to its first frame.
first_frame() { # display
  local start line
  rm -f "$here/frame"
  start=$EPOCHREALTIME
  TANDOR_FIRST_FRAME=$here/frame run_manager "$here/m" 'C:\' '' "$1" || return 1
  read -r line <"$here/frame" || return 1
  frame_of_display "$1" "$line" || return 1
  awk -v a="${line##* }" -v b="$start" 'BEGIN { printf "%.2f", (a - b) * 1000 }'
}
frame_of_display() { # display line
  [ "${2% *}" = "first-frame $1" ] || { echo "expected a frame of $1, got: $2" >&2; return 1; }
}

# A status field of a run of nothing, in KiB, read while the run is held at its first frame:
# the frame file is a FIFO that is read only afterwards.
memory_at_first_frame() { # display field
  local pid wchan tries value line
  rm -f "$here/frame"
  mkfifo "$here/frame"
  prepare_manager "$here/m" 'C:\' ''
  manager_command "$here/m" "$1"
  TANDOR_FIRST_FRAME=$here/frame "${manager_argv[@]}" >/dev/null 2>&1 &
  pid=$!
  for ((tries = 0; tries < 3000; ++tries)); do
    wchan=$(cat "/proc/$pid/wchan" 2>/dev/null) || break
    [ "$wchan" = wait_for_partner ] && break
    sleep 0.01
  done
  if [ "$wchan" != wait_for_partner ]; then
    kill "$pid" 2>/dev/null
    wait "$pid"
    echo "the run did not stop at its first frame" >&2
    return 1
  fi
  value=$(awk -v field="$2:" '$1 == field { print $2 }' "/proc/$pid/status")
  read -r line <"$here/frame"
  wait "$pid" || true
  frame_of_display "$1" "$line" || return 1
  echo "$value"
}

bench_case sdl_first_frame ms headless
sdl_first_frame_setup() { sdl_setup; }
sdl_first_frame_ours() { first_frame sdl; }
sdl_first_frame_peer() { first_frame headless; }

for field in VmRSS VmHWM; do
  bench_case "sdl_${field,,}" KiB headless
  eval "sdl_${field,,}_setup() { sdl_setup; }"
  eval "sdl_${field,,}_ours() { memory_at_first_frame sdl $field; }"
  eval "sdl_${field,,}_peer() { memory_at_first_frame headless $field; }"
done

bench_case sdl_copy_10k s headless
sdl_copy_10k_setup() { sdl_setup && copy_tree_setup 100; }
sdl_copy_10k_ours() { copy_tree_ours sdl; }
sdl_copy_10k_peer() { copy_tree_ours headless; }

# Context switches of all threads of the file manager waiting for a person in the SDL
# display, over 5 s from a second after its first frame: each is a wake-up of the idle program.
idle_wakeups() {
  local pid tries before after
  rm -f "$here/frame"
  prepare_manager "$here/m" 'C:\' ''
  env -u TANDOR_SCRIPT -u TANDOR_TRANSCRIPT TANDOR_MACHINE="$here/m" TANDOR_DISPLAY=sdl \
    TANDOR_FIRST_FRAME="$here/frame" "$wtndr" ohne >/dev/null 2>&1 &
  pid=$!
  for ((tries = 0; tries < 3000; ++tries)); do
    [ -s "$here/frame" ] && break
    sleep 0.01
  done
  sleep 1
  before=$(context_switches "$pid")
  sleep 5
  after=$(context_switches "$pid")
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -s "$here/frame" ] && [ -n "$before" ] && [ -n "$after" ] ||
    { echo "the file manager showed no frame or did not stay" >&2; return 1; }
  echo $((after - before))
}
context_switches() { # pid: empty when it is gone
  cat "/proc/$1/task"/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2; n++ } END { if (n) print s }'
}

bench_case sdl_idle_wakeups switches
sdl_idle_wakeups_setup() { sdl_setup; }
sdl_idle_wakeups_ours() { idle_wakeups; }

# What the cases share: fixture machines (drives C: and D: as folders of the one host drive
# the work folder is on), the scripted file manager, timing, trees and free space.
wtndr=$build/bin/wtndr31

make_machine() { # folder
  mkdir -p "$1/drives/C/WINDOWS" "$1/drives/D"
  printf '[windows]\nscreen=640x480\nwindir=C:\\WINDOWS\n[drive C]\ntype=fixed\nroot=drives/C\n[drive D]\ntype=fixed\nroot=drives/D\n' \
    >"$1/machine.ini"
  printf '[boot]\nshell=progman.exe\n' >"$1/drives/C/WINDOWS/SYSTEM.INI"
  : >"$1/drives/C/WINDOWS/WIN.INI"
}

# The file manager on machine $1 with the left panel on $2 and the right one on D:\, running
# the script $3 (a printf format) in the display $4 (default headless). The transcript goes
# nowhere, as in a person's run, unless `transcript` names a file. Returns the program's status.
manager() { # machine left script [display]
  prepare_manager "$1" "$2" "$3"
  manager_command "$1" "${4:-headless}"
  "${manager_argv[@]}" >/dev/null 2>&1
}
prepare_manager() { # machine left script
  printf '%s\n' '[BOOT]' 'bdlg=ja' 'wobaum=true' "lipfad=$2" 'repfad=D:\' 'sortierung=true' 'hochrunter=true' \
    '[EIGENART]' 'launch=C:\WINDOWS\WTNDR\wtndrST.EXE' 'tndr=C:\WINDOWS\WTNDR\wtndr.EXE' \
    'module=C:\WINDOWS\WTNDR\wtndrMO' 'sfarbe=0' >"$1/drives/C/WINDOWS/wtndr.INI"
  printf "$3" >"$1/script"
}
manager_command() { # machine display: sets `manager_argv`
  manager_argv=(env -u TANDOR_TIMEOUT TANDOR_TIMEOUT=1200 TANDOR_MACHINE="$1" TANDOR_SCRIPT="$1/script"
    TANDOR_TRANSCRIPT="${transcript:-/dev/null}" TANDOR_DISPLAY="$2" "$wtndr" ohne)
}

# The same, which must end with its script (status 3).
run_manager() {
  local status=0
  manager "$@" || status=$?
  [ "$status" = 3 ] || { echo "the file manager ended with $status" >&2; return 1; }
}

# Seconds the command takes, from a drive whose dirty pages are written out. The writing out
# of what the command leaves dirty is not counted (the disk is shared with others, and the
# bytes are the same for each side) unless bench/run was given --writeback.
timed() {
  sync -f "$work"
  local start=$EPOCHREALTIME
  "$@" || return 1
  [ -z "$writeback" ] || sync -f "$work"
  seconds_since "$start"
}
# Seconds the command takes, for commands that write nothing.
clocked() {
  local start=$EPOCHREALTIME
  "$@" || return 1
  seconds_since "$start"
}
seconds_since() { awk -v a="$EPOCHREALTIME" -v b="$1" 'BEGIN { printf "%.4f", a - b }'; }

# A tree of $2 directories D000… with $3 small files F0000.TXT… each under $1.
make_tree() { # root directories files
  local d f dir file
  for ((d = 0; d < $2; ++d)); do
    printf -v dir '%s/D%03d' "$1" "$d"
    mkdir -p "$dir"
    for ((f = 0; f < $3; ++f)); do
      printf -v file '%s/F%04d.TXT' "$dir" "$f"
      printf 'small file %d\n' "$f" >"$file"
    done
  done
}
count_files() { find "$1" -type f | wc -l; }

# Fails with a message when the work folder's drive has less than $1 MiB or $2 inodes free.
need_space() { # MiB [inodes]
  local mib inodes
  mib=$(($(df -P -k "$work" | awk 'NR == 2 { print $4 }') / 1024))
  inodes=$(df -P -i "$work" | awk 'NR == 2 { print $4 }')
  if [ "$mib" -lt "$1" ]; then
    echo "needs $1 MiB free in $work, has $mib MiB" >&2
    return 1
  fi
  if [ -n "${2:-}" ] && [[ $inodes =~ ^[0-9]+$ ]] && [ "$inodes" -lt "$2" ]; then
    echo "needs $2 free inodes in $work, has $inodes" >&2
    return 1
  fi
}

host_display_named() {
  [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || { echo "no host display" >&2; return 1; }
}

# Real-window tests: programs in the sdl display of an X server, driven by real X input
# (xdotool, through the XTEST extension) and watched through their transcripts and
# screenshots. Source this file from a bash test script; see README.md beside it.
#
#   source harness.sh; rw_setup BIN
#   rw_machine FIXTURE                 the machine of the programs started next
#   rw_start NAME PROGRAM [ARGS...]    start it, find its window and give it the focus
#   rw_wait NAME LINE [COUNT]          until the transcript has LINE (COUNT times)
#   rw_until COMMAND...                until the command succeeds
#   rw_key / rw_keydown / rw_keyup KEY...; rw_type TEXT; rw_click NAME X Y [COUNT]
#   rw_drag NAME X1 Y1 X2 Y2           the left button from one point to the other
#   rw_shot NAME FILE                  screenshot of the window as a PNG in the work folder
#   rw_wait_colour NAME X Y RRGGBB     until the window shows that colour there
#   rw_ended NAME STATUS               until the program ended, with `exit STATUS`
#   rw_finish                          the test's exit status
# Everything waits for an event, never for a time, with an overall deadline of
# RW_DEADLINE seconds (default 60) for each wait.
set -uo pipefail
# A desktop's UTF-8 locale, whatever the run has (CI may have none): xdotool, xclip and the
# window system's text input read the tests' texts in it.
export LC_ALL=C.UTF-8

rw_deadline=${RW_DEADLINE:-60}
rw_failed=0
declare -A rw_pid rw_window

rw_fail() {
  echo "FAILED: $*" >&2
  rw_failed=1
}

# Polls COMMAND... until it succeeds or the deadline passes.
rw_until() {
  local end=$((SECONDS + rw_deadline))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.05
  done
}

rw_cleanup() {
  local name
  for name in "${!rw_pid[@]}"; do kill "${rw_pid[$name]}" 2>/dev/null; done
  [ -n "${rw_xvfb:-}" ] && kill "$rw_xvfb" 2>/dev/null
  wait 2>/dev/null
  [ -z "${RW_KEEP:-}" ] && rm -rf "$rw_work"
}

rw_display_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }

# A fresh Xvfb on a free display number: real input to a server that other tests' windows
# share would race with them. Without Xvfb, the server of DISPLAY when it answers.
rw_display() {
  if ! command -v Xvfb >/dev/null; then
    if [ -n "${DISPLAY:-}" ] && rw_display_answers; then return 0; fi
    echo "SKIPPED: no Xvfb, and no X display that answers" >&2
    exit 77
  fi
  # -noreset: when its last client goes, a server starts afresh, which forgets the layout
  # and drops a client that connects meanwhile. -ardelay: a key that a descheduled xdotool
  # releases late must not repeat; one held on purpose still does, later.
  Xvfb -displayfd 3 -noreset -ardelay 2000 -screen 0 1280x1024x24 -nolisten tcp 3>"$rw_work/xvfb.display" 2>"$rw_work/xvfb.log" &
  rw_xvfb=$!
  rw_until grep -qs "^[0-9]" "$rw_work/xvfb.display" || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n 1 "$rw_work/xvfb.display")
  rw_until rw_display_answers || { echo "Xvfb does not answer" >&2; exit 1; }
  # A German keyboard types umlauts, ß and AltGr's characters with keys of its own; any
  # other xdotool maps them onto a spare key for a moment, which a slow program misses.
  setxkbmap de && setxkbmap -query | grep -qE '^layout: +de$' ||
    { echo "the German layout did not take" >&2; exit 1; }
}

rw_setup() { # BIN: the folder of the host programs
  rw_bin=$1
  command -v xdotool >/dev/null || { echo "xdotool is missing (./tandor installs it)" >&2; exit 1; }
  rw_work=$(mktemp -d)
  trap rw_cleanup EXIT
  rw_display
  unset TANDOR_SCRIPT TANDOR_TRANSCRIPT TANDOR_TIMEOUT
  export TANDOR_DISPLAY=sdl TANDOR_HOME=$(dirname "$rw_bin")
}

rw_machine() { # FIXTURE: a machine folder, copied so that the fixture never changes
  rm -rf "$rw_work/machine"
  cp -a "$1" "$rw_work/machine"
  export TANDOR_MACHINE=$rw_work/machine
}

rw_transcript() { echo "$rw_work/$1.transcript"; }

rw_start() { # NAME PROGRAM [ARGS...]
  local name=$1
  shift
  TANDOR_TRANSCRIPT=$(rw_transcript "$name") "$@" >"$rw_work/$name.out" 2>&1 &
  rw_pid[$name]=$!
  rw_window[$name]=$(timeout "$rw_deadline" xdotool search --sync --onlyvisible --pid "${rw_pid[$name]}" | head -n 1)
  if [ -z "${rw_window[$name]}" ]; then
    rw_fail "$name: no window appeared"
    cat "$rw_work/$name.out" >&2
    return 1
  fi
  xdotool windowfocus --sync "${rw_window[$name]}"
}

rw_has_line() { # FILE LINE COUNT
  [ -f "$1" ] && [ "$(grep -cxF -- "$2" "$1")" -ge "$3" ]
}

rw_wait() { # NAME LINE [COUNT]
  local file
  file=$(rw_transcript "$1")
  rw_until rw_has_line "$file" "$2" "${3:-1}" && return 0
  rw_fail "$1: no line '$2' in the transcript:"
  cat "$file" >&2
  return 1
}

rw_key() { xdotool key --delay 40 "$@"; }
rw_keydown() { xdotool keydown "$@"; }
rw_keyup() { xdotool keyup "$@"; }
rw_type() { xdotool type --delay 40 "$1"; }

rw_click() { # NAME X Y [COUNT]: left clicks at window coordinates
  xdotool mousemove --window "${rw_window[$1]}" "$2" "$3" click --repeat "${4:-1}" --delay 80 1
}

rw_drag() { # NAME X1 Y1 X2 Y2: the left button pressed at one point and released at the other
  xdotool mousemove --window "${rw_window[$1]}" "$2" "$3" mousedown 1 \
    mousemove --window "${rw_window[$1]}" "$4" "$5" mouseup 1
}

rw_shot() { # NAME FILE
  "$rw_bin/x_screenshot" "${rw_window[$1]}" "$rw_work/$2"
}

rw_shows_colour() { # NAME X Y RRGGBB
  [ "$("$rw_bin/x_screenshot" "${rw_window[$1]}" "$rw_work/$1.last.png" "$2,$3" 2>/dev/null)" = "$4" ]
}

rw_wait_colour() { # NAME X Y RRGGBB
  rw_until rw_shows_colour "$@" && return 0
  rw_fail "$1: the window does not show $4 at $2,$3 (see $1.last.png)"
  return 1
}

rw_running() { kill -0 "${rw_pid[$1]}" 2>/dev/null; }
rw_not_running() { ! rw_running "$1"; }

rw_ended() { # NAME STATUS
  if ! rw_until rw_not_running "$1"; then
    rw_fail "$1 did not end"
    return 1
  fi
  wait "${rw_pid[$1]}" 2>/dev/null
  unset "rw_pid[$1]"
  rw_wait "$1" "exit $2"
}

rw_finish() {
  [ -n "${RW_KEEP:-}" ] && echo "work folder: $rw_work" >&2
  return $rw_failed
}

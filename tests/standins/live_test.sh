#!/usr/bin/env bash
# The stand-ins running for real (the sdl display under X) beside other programs of one
# machine: the Program Manager's DDE, the task list of two programs, the help viewer's
# channel and a session end that one program refuses and one that all accept.
#
#   live_test.sh BIN DIST SCRIPTS
set -uo pipefail
bin=$1 dist=$2 scripts=$3
run_case=$(dirname "$0")/../run_case
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

export TANDOR_MACHINE=$work/machine TANDOR_DISPLAY=sdl TANDOR_HOME=$(dirname "$bin")
unset TANDOR_SCRIPT TANDOR_TRANSCRIPT TANDOR_EXEC
mkdir -p "$work/machine/drives/C/WINDOWS"
cp "$dist/WINHELP.HLP" "$work/machine/drives/C/WINDOWS/WINHELP.HLP"
tool=$bin/session_tool

# Starts a program in the background with its transcript in $work/NAME.transcript.
start() {
  local name=$1 module=$2
  shift 2
  TANDOR_MODULE=$module TANDOR_TRANSCRIPT=$work/$name.transcript "$@" >"$work/$name.out" 2>&1 &
  pids+=($!)
  eval "${name}_pid=$!"
}
# Until the program ended (within a minute); then whether its transcript's last line is
# "exit 0". Not in a command substitution: a subshell cannot wait for this shell's children.
ended_with_0() {
  local name=$1 pid_var=${1}_pid end=$((SECONDS + 60))
  while kill -0 "${!pid_var}" 2>/dev/null; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.05
  done
  wait "${!pid_var}"
  [ "$(tail -n 1 "$work/$name.transcript")" = "exit 0" ]
}

# --- The Program Manager answers DDE while its window runs, and keeps the groups.
start progman 'C:\WINDOWS\PROGMAN.EXE' "$bin/tandor-progman"
got=$("$tool" dde '[CreateGroup(Zubehör,ZUBEHOER.GRP)]' '[AddItem(C:\WINDOWS\NOTEPAD.EXE,Editor)]' \
  '[DeleteGroup(Zubehör)]' '[CreateGroup(Spiele)][AddItem(C:\SPIELE\SOL.EXE,Solitär,,,10,10)][ShowGroup(Zubehör,1)]')
[ "$got" = $'ack 1\nack 1\nack 0\nack 1' ] || fail "progman DDE: $got"
"$tool" end 0 >/dev/null
ended_with_0 progman || fail "progman did not end with the session"
"$run_case" --status 0 --env "TANDOR_MACHINE=$TANDOR_MACHINE" --env TANDOR_EXEC=record \
  "$bin/tandor-progman" "$scripts/progman.script" "$scripts/progman.transcript" || fail "progman window"

# --- The task list of two programs; one ends through its close query. The help viewer
# takes requests through its channel and quits when told.
start control 'C:\WINDOWS\CONTROL.EXE' "$bin/tandor-control"
start viewer 'C:\WINDOWS\WINHELP.EXE' "$bin/tandor-help" "$work/machine/drives/C/WINDOWS/WINHELP.HLP"
"$tool" wait 2 || fail "two programs in the session"
"$run_case" --status 0 --env "TANDOR_MACHINE=$TANDOR_MACHINE" \
  "$bin/tandor-taskman" "$scripts/taskman.script" "$scripts/taskman.transcript" || fail "task list"
ended_with_0 control || fail "the control panel did not end from the task list"
"$tool" help 'C:\WINDOWS\WINHELP.HLP' 0x101 Suchen || fail "help request"
"$tool" help 'C:\WINDOWS\WINHELP.HLP' 0x2 || fail "help quit"
ended_with_0 viewer || fail "the viewer did not quit"
grep -qx 'text main 210 "Nach einem Stichwort suchen"' "$work/viewer.transcript" || fail "the viewer did not show the keyword's topic"

# --- A session end that one program refuses: everything keeps running.
start refusing 'C:\TEST\NEIN.EXE' "$bin/close_query_program" nein
start willing 'C:\TEST\JA.EXE' "$bin/close_query_program" ja
"$tool" wait 2 || fail "two programs before the refusal"
[ "$("$tool" end 0)" = refused ] || fail "the session end was not refused"
"$tool" wait 2 || fail "both still run after the refusal"
kill "$refusing_pid"
wait "$refusing_pid" 2>/dev/null

# --- A session end that all accept: all end with 0.
start other 'C:\WINDOWS\CONTROL.EXE' "$bin/tandor-control"
"$tool" wait 2 || fail "two programs before the end"
"$tool" end 0x42 >/dev/null || fail "the session end failed"
ended_with_0 willing || fail "the willing program did not end"
ended_with_0 other || fail "the control panel did not end"
"$(dirname "$0")/../check_transcript" "$work"/*.transcript || fail "UTF-8 shown as ANSI"

if [ $failed -ne 0 ]; then
  for f in "$work"/*.transcript "$work"/*.out; do echo "--- $f" >&2; cat "$f" >&2; done
fi
exit $failed

#!/usr/bin/env bash
# The X server goes away under a running file manager: it ends as at the end of the
# session, with a line on stderr, instead of waiting on the dead connection for ever.
#
#   wtndr_lost_display.sh BIN PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/harness.sh"
rw_setup "$1"
program=$2
if [ -z "${rw_xvfb:-}" ]; then
  echo "SKIPPED: the X server is not the test's own" >&2
  exit 77
fi

rw_machine "$here/machine"
rw_start fm "$program" ohne
rw_wait fm "cursor zeiger"
kill "$rw_xvfb"
wait "$rw_xvfb" 2>/dev/null
rw_xvfb=
rw_ended fm 0
grep -q "^tandor: the connection to the X server .* broke" "$rw_work/fm.out" ||
  rw_fail "no line on stderr: $(cat "$rw_work/fm.out")"
rw_finish

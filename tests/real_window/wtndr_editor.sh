#!/usr/bin/env bash
# The external editor of wtndr.INI, a host program on drive C:, really started by Ctrl+F4:
# it gets the file under the bar as its host path, which a host program can open.
#
#   wtndr_editor.sh BIN PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/harness.sh"
rw_setup "$1"
program=$2

rw_machine "$here/machine"
texte=$TANDOR_MACHINE/drives/C/TEXTE
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"$0.args"\n' >"$texte/EDIT.SH"
chmod +x "$texte/EDIT.SH"
sed -i 's|^editor=.*|editor=C:\\TEXTE\\EDIT.SH\r|' "$TANDOR_MACHINE/drives/C/WINDOWS/wtndr.INI"
export TANDOR_EXEC=run
rw_start fm "$program" ohne
rw_wait fm "cursor zeiger"

# The rows: .., PROG.EXE, EDIT.SH, LIESMICH.TXT. Ctrl goes down only once the bar has
# arrived: a window that takes its focus late reads the keyboard's modifiers as they are then.
rw_key Down Down Down
rw_wait_colour fm 30 133 000000
rw_key ctrl+F4
rw_wait fm 'exec "C:\\TEXTE\\EDIT.SH C:\\TEXTE\\LIESMICH.TXT" show=1 result=33'
rw_until test -s "$texte/EDIT.SH.args" || rw_fail "the editor did not start"
[ "$(cat "$texte/EDIT.SH.args")" = "$texte/LIESMICH.TXT" ] ||
  rw_fail "the editor got: $(cat "$texte/EDIT.SH.args")"
rw_finish

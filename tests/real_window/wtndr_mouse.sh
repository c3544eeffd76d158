#!/usr/bin/env bash
# The file manager under the mouse and a held key in the real window: a double-click on
# an entry starts it, Down held moves the bar row after row to the last entry, and the
# system menu box closes the window after its close query.
#
#   wtndr_mouse.sh BIN PROGRAM EXPECTED
here=$(cd "$(dirname "$0")" && pwd)
source "$here/harness.sh"
rw_setup "$1"
program=$2 expected=$3
bar=000000
last_row=(30 133) system_menu_box=(8 8)

rw_machine "$here/machine"
export TANDOR_EXEC=record
rw_start fm "$program" ohne
rw_wait fm "cursor zeiger"

# The second row holds PROG.EXE.
rw_click fm 100 103 2
rw_wait fm 'exec "C:\\TEXTE\\PROG.EXE" show=1 result=33'

# From the first row, only the key's repeats reach the fourth and last one.
rw_key Home
rw_keydown Down
rw_wait_colour fm "${last_row[@]}" $bar
rw_keyup Down
rw_shot fm held_down.png
rw_key F4
rw_wait fm 'exec "C:\\WINDOWS\\NOTEPAD.EXE C:\\TEXTE\\NOTIZEN.TXT" show=1 result=33'

rw_click fm "${system_menu_box[@]}" 2
rw_wait fm 'msgbox "Ende des Tandor 4 WIN" "\rSie sind sich sicher, daß Sie den Tandor 4 WIN verlassen möchten?" style=0x0114 kind=styled owner=main'
rw_key j
rw_ended fm 0

diff -u --label expected --label transcript "$expected" "$(rw_transcript fm)" || rw_fail "transcript"
rw_finish

#!/usr/bin/env bash
# The edits' clipboard in the real window is the X server's: text put there by another
# program is pasted with Shift+Ins (its first line, in ANSI, as typed: upper case in the
# make-directory dialog), and what Ctrl+C copies out of an edit another program reads
# back in UTF-8.
#
#   wtndr_clipboard.sh BIN PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/harness.sh"
rw_setup "$1"
program=$2
command -v xclip >/dev/null || { echo "xclip is missing (./tandor installs it)" >&2; exit 1; }

clipboard_holds() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }

rw_machine "$here/machine"
export TANDOR_EXEC=record
rw_start fm "$program" ohne
rw_wait fm "cursor zeiger"

# Another program's text of two lines: the first is the new directory.
printf 'Größe\nzweite Zeile' | xclip -selection clipboard -quiet -i >/dev/null 2>&1 &
rw_pid[xclip]=$!
rw_until clipboard_holds $'Größe\nzweite Zeile' || rw_fail "xclip does not hold the text"
rw_key F7
rw_wait fm "dialog VERZANLEGENBOX owner=main"
rw_key shift+Insert Return
rw_wait fm "dialog-end VERZANLEGENBOX 1"
rw_until test -d "$TANDOR_MACHINE/drives/C/TEXTE/GRÖßE" ||
  rw_fail "C:\\TEXTE holds $(ls "$TANDOR_MACHINE/drives/C/TEXTE" | tr '\n' ' ')"

# Ctrl+C copies the selection: another program reads it as UTF-8.
rw_key F7
rw_wait fm "dialog VERZANLEGENBOX owner=main" 2
rw_type "Köln"
rw_key shift+Home ctrl+c
rw_until clipboard_holds "KÖLN" || rw_fail "the clipboard holds '$(xclip -selection clipboard -o 2>&1)'"
rw_key Escape
rw_wait fm "dialog-end VERZANLEGENBOX 2"
rw_finish

#!/usr/bin/env bash
# The file manager's keyboard in the real window: Alt+letter opens its menu and nothing
# else, a letter in an open menu picks its item once, Alt alone and F10 give the menu bar
# the focus, Alt+letter in a dialog pushes its button without typing the letter, text
# with umlauts and ß reaches the disk, Alt+F4 asks before the program ends.
#
#   wtndr_keyboard.sh BIN PROGRAM EXPECTED
here=$(cd "$(dirname "$0")" && pwd)
source "$here/harness.sh"
rw_setup "$1"
program=$2 expected=$3
navy=000080 white=FFFFFF header=EEFFEE
item_of_open_menu=(300 47) first_bar_item=(5 22)

rw_machine "$here/machine"
export TANDOR_EXEC=record
rw_start fm "$program" ohne
rw_wait fm "cursor zeiger"

# Alt+D opens "&Datei" with its first item lit; it does not also demark.
rw_key alt+d
rw_wait_colour fm "${item_of_open_menu[@]}" $navy && rw_shot fm datei_menu.png
rw_key Escape Escape
rw_wait_colour fm "${item_of_open_menu[@]}" $header

# Alt alone and F10 light the bar's first item; Escape and F10 leave the bar again.
rw_key alt
rw_wait_colour fm "${first_bar_item[@]}" $navy
rw_key Escape
rw_wait_colour fm "${first_bar_item[@]}" $white
rw_key F10
rw_wait_colour fm "${first_bar_item[@]}" $navy
rw_key F10
rw_wait_colour fm "${first_bar_item[@]}" $white

# Alt+V opens "&Verzeichnis" (not "&Verschieben"), A picks "&Anlegen" once; in its dialog
# Alt+H is Help and types no "h"; the name typed with umlauts, ß and AltGr+Q ("@") is the
# directory made.
rw_key alt+v
rw_wait_colour fm "${item_of_open_menu[@]}" $navy
rw_key a
rw_wait fm "dialog VERZANLEGENBOX owner=main"
rw_type "Größe@"
rw_key alt+h
rw_wait fm 'help "wtndr.hlp" 0x101 "Verzeichnis anlegen"'
rw_shot fm make_directory.png
rw_key Return
rw_wait fm "dialog-end VERZANLEGENBOX 1"
folder=$(ls "$TANDOR_MACHINE/drives/C/TEXTE" | tr '\n' ' ')
[ "$folder" = "GRÖßE@ LIESMICH.TXT NOTIZEN.TXT PROG.EXE " ] || rw_fail "C:\TEXTE holds $folder"

# Alt+F4 asks; No keeps the program, Yes ends it.
close_query='msgbox "Ende des Tandor 4 WIN" "\rSie sind sich sicher, daß Sie den Tandor 4 WIN verlassen möchten?" style=0x0114 kind=styled owner=main'
rw_key alt+F4
rw_wait fm "$close_query"
rw_key n
rw_wait fm "msgbox-end 7"
rw_key alt+F4
rw_wait fm "$close_query" 2
rw_key j
rw_ended fm 0

diff -u --label expected --label transcript "$expected" "$(rw_transcript fm)" || rw_fail "transcript"
rw_finish

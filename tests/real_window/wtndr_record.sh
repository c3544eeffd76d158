#!/usr/bin/env bash
# A person's session recorded and replayed: in the real window, Alt alone lights the menu
# bar and Escape leaves it, a click and Insert mark two
# files, F5 and a click on the OK of the dialog moved by its caption copy them, F6 renames one to a name typed with
# umlauts, Alt+F4 ends. The recording then replays headless on a fresh copy of the machine
# and must give the same transcript and the same disk.
#
#   wtndr_record.sh BIN PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/harness.sh"
rw_setup "$1"
program=$2
third_row=(100 119) first_bar_item=(5 22)
copy_caption=(300 109) moved_caption=(300 209) moved_copy_ok=(478 253)
recording=$rw_work/session.script

rw_machine "$here/machine"
export TANDOR_EXEC=record TANDOR_RECORD=$recording
rw_start fm "$program" ohne
rw_wait fm "cursor zeiger"

rw_key alt
rw_wait_colour fm "${first_bar_item[@]}" 000080
rw_key Escape
rw_wait_colour fm "${first_bar_item[@]}" FFFFFF
rw_click fm "${third_row[@]}"
rw_key Insert Insert
rw_key F5
rw_wait fm "dialog KOPIERENBOX owner=main"
rw_drag fm "${copy_caption[@]}" "${moved_caption[@]}"
rw_wait_colour fm "${moved_caption[@]}" 000080
rw_click fm "${moved_copy_ok[@]}"
rw_wait fm "dialog-end ABORTPRINT 0"
rw_key F6
rw_wait fm "dialog UMBENENNENBOX owner=main"
rw_type "bärenöl.txt"
rw_key Return
rw_wait fm "dialog-end UMBENENNENBOX 1"
rw_key alt+F4
rw_wait fm 'msgbox "Ende des Tandor 4 WIN" "\rSie sind sich sicher, daß Sie den Tandor 4 WIN verlassen möchten?" style=0x0114 kind=styled owner=main'
rw_key j
rw_ended fm 0
unset TANDOR_RECORD

[ "$(stat -c %a "$recording")" = 600 ] || rw_fail "the recording is readable by others"
expected_recording='program 1 WTNDR "ohne"
key Alt
key Escape
click 100 80
key Insert
key Insert
key F5
drag screen 300 109 300 209
click screen 478 253
# push 1
key F6
type "bärenöl.txt"
key Enter
key Alt+F4
type "j"'
[ "$(cat "$recording")" = "$expected_recording" ] || { rw_fail "recording"; diff <(echo "$expected_recording") "$recording" >&2; }

# Replay headless on the fixture as it was.
mv "$TANDOR_MACHINE" "$rw_work/recorded"
rw_machine "$here/machine"
TANDOR_DISPLAY=headless TANDOR_SCRIPT=$recording TANDOR_TRANSCRIPT=$rw_work/replay.transcript \
  "$program" ohne >"$rw_work/replay.out" 2>&1 || rw_fail "the replay ended with $?"
diff -u --label recorded --label replayed "$(rw_transcript fm)" "$rw_work/replay.transcript" || rw_fail "transcript"
disk() { (cd "$1/drives" && find . -printf '%p %s %m\n' | sort && find . -type f -exec md5sum {} + | sort); }
diff -u --label recorded --label replayed <(disk "$rw_work/recorded") <(disk "$TANDOR_MACHINE") || rw_fail "disk"
[ -f "$TANDOR_MACHINE/drives/C/TEXTE/BÄRENÖL.TXT" ] || rw_fail "no C:\\TEXTE\\BÄRENÖL.TXT"
rw_finish

#!/usr/bin/env bash
# A sound started from the panel (Enter on a .WAV) plays on its own, and once it has played
# its audio device is closed again: the host's audio thread goes, so that the idle program
# wakes no more. SDL's dummy driver plays it in real time without sound hardware.
#
#   wtndr_sound.sh BIN PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/harness.sh"
rw_setup "$1"
program=$2

rw_machine "$here/machine"
# Half a second of silence: 8,000 one-byte samples a second, mono.
{
  printf 'RIFF\xc4\x0f\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x40\x1f\x00\x00\x01\x00\x08\x00'
  printf 'data\xa0\x0f\x00\x00'
  head -c 4000 /dev/zero | tr '\0' '\200'
} >"$TANDOR_MACHINE/drives/C/TEXTE/KLANG.WAV"
export SDL_AUDIODRIVER=dummy

threads() { ls "/proc/${rw_pid[fm]}/task" | wc -l; }
threads_are() { [ "$(threads)" = "$1" ]; }

rw_start fm "$program" ohne
rw_wait fm "cursor zeiger"
alone=$(threads)

# The last row of C:\TEXTE\ holds KLANG.WAV.
rw_key End Return
rw_wait fm 'sound "C:\\TEXTE\\KLANG.WAV" 1'
rw_until threads_are "$alone" || rw_fail "the audio device stays open: $(threads) threads, $alone before the sound"

rw_key alt+F4
rw_wait fm 'msgbox "Ende des Tandor 4 WIN" "\rSie sind sich sicher, daß Sie den Tandor 4 WIN verlassen möchten?" style=0x0114 kind=styled owner=main'
rw_key j
rw_ended fm 0
rw_finish

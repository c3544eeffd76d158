# The small machines of the file manager's script tests, made afresh for every run:
# fixture_NAME DIR fills the machine folder DIR.

# machine.ini with drives C: and D: (and A: when asked), the Windows directory and its files.
machine() { # dir screen baseunits [extra [windows] lines...]
  local m=$1 screen=$2 units=$3
  shift 3
  mkdir -p "$m/drives/C/WINDOWS/SYSTEM" "$m/drives/D" "$m/drives/A"
  {
    printf '[windows]\nscreen=%s\nbaseunits=%s\n' "$screen" "$units"
    printf '%s\n' "$@"
    printf '[drive A]\ntype=removable\nroot=drives/A\n'
    printf '[drive C]\ntype=fixed\nroot=drives/C\n[drive D]\ntype=fixed\nroot=drives/D\n'
  } >"$m/machine.ini"
  printf '[boot]\r\nshell=progman.exe\r\n' >"$m/drives/C/WINDOWS/SYSTEM.INI"
  printf '[windows]\r\nload=\r\nrun=\r\n' >"$m/drives/C/WINDOWS/WIN.INI"
}

# The installer's wtndr.INI with the given panels, active side, sorting and colour.
settings() { # dir lipfad repfad wobaum sortierung hochrunter sfarbe
  local lines=("[BOOT]" "bdlg=ja" "wobaum=$4" "lipfad=$2" "repfad=$3" "sortierung=$5" "hochrunter=$6" " "
    "[EIGENART]" 'launch=C:\WINDOWS\WTNDR\wtndrST.EXE' 'tndr=C:\WINDOWS\WTNDR\wtndr.EXE'
    'module=C:\WINDOWS\WTNDR\wtndrMO' "sfarbe=$7" " " "[STARTUP]")
  local k
  for k in 0 1 2 3 4 5 6 7 8 9; do lines+=("p$k=" "n$k="); done
  lines+=("panz=0" " " "[EXTEDIT]" "editor=")
  printf '%s\r\n' "${lines[@]}" >"$1/drives/C/WINDOWS/wtndr.INI"
}

file() { # host path, size, [DOS attribute byte]
  mkdir -p "$(dirname "$1")"
  truncate -s "$2" "$1"
  [ -n "${3:-}" ] && python3 -c 'import os,sys; os.setxattr(sys.argv[1], "user.DOSATTRIB", sys.argv[2].encode())' "$1" "$3"
  return 0
}

numbered_files() { # folder count
  local i
  mkdir -p "$1"
  for ((i = 1; i <= $2; i++)); do truncate -s "$i" "$(printf '%s/F%03d.TXT' "$1" "$i")"; done
}

# C:\ holds directories, files of every attribute and the hidden VELLOCAN.
root_entries() { # dir
  local c=$1/drives/C
  mkdir -p "$c/DOS" "$c/!ALT" "$c/VELLOCAN"
  file "$c/DOS/FORMAT.COM" 22923
  file "$c/README" 1200 0x21
  file "$c/NOTES.TXT" 27648 0x22
  file "$c/AUTOEXEC.BAT" 300
  file "$c/COMMAND.COM" 47845 0x27
  chmod a-w "$c/README" "$c/COMMAND.COM"
}

fixture_standard() { machine "$1" 640x480 8x16; settings "$1" 'C:\' 'C:\DOS' true true true 0; root_entries "$1"; }
fixture_standard800() { machine "$1" 800x600 10x20; settings "$1" 'C:\' 'C:\DOS' true true true 0; root_entries "$1"; }
fixture_small800() { machine "$1" 800x600 8x16; settings "$1" 'C:\' 'C:\DOS' true true true 0; root_entries "$1"; }
fixture_module_only() {
  machine "$1" 640x480 8x16
  printf '[EIGENART]\r\nmodule=C:\\WINDOWS\\WTNDR\\wtndrMO\r\n' >"$1/drives/C/WINDOWS/wtndr.INI"
}
fixture_no_settings() { machine "$1" 640x480 8x16; }
fixture_real_mode() { machine "$1" 640x480 8x16 mode=real; settings "$1" 'C:\' 'C:\' true true true 0; }
fixture_windows2() { machine "$1" 640x480 8x16 version=2.11; settings "$1" 'C:\' 'C:\' true true true 0; }
fixture_white() { machine "$1" 640x480 8x16; settings "$1" 'C:\' 'C:\' true true true 16777215; }
fixture_negative() { machine "$1" 640x480 8x16; settings "$1" 'C:\' 'C:\' true true true -1; }
fixture_brightest() { machine "$1" 640x480 8x16; settings "$1" 'C:\' 'C:\' true true true 16777214; }
fixture_vanished() { machine "$1" 640x480 8x16; settings "$1" 'C:\GONE' 'C:\DOS' true true true 0; root_entries "$1"; }
# Left on a diskette, right in a subdirectory of D:, written in capitals, sorted downwards.
fixture_stored_paths() {
  machine "$1" 640x480 8x16
  settings "$1" 'A:\DATEN' 'D:\TEXTE' TRUE false false 255
  mkdir -p "$1/drives/A/DATEN" "$1/drives/D/TEXTE/ALT"
  file "$1/drives/D/TEXTE/BRIEF.DOC" 2048
  file "$1/drives/D/TEXTE/ANGEBOT.TXT" 100
}
fixture_list20() { machine "$1" 640x480 8x16; settings "$1" 'C:\L20' 'D:\' true true true 0; numbered_files "$1/drives/C/L20" 19; }
fixture_list45() { machine "$1" 640x480 8x16; settings "$1" 'C:\L45' 'D:\' true true true 0; numbered_files "$1/drives/C/L45" 44; }
fixture_list300() { machine "$1" 640x480 8x16; settings "$1" 'C:\L300' 'D:\' true true true 0; numbered_files "$1/drives/C/L300" 299; }
fixture_list45_800() { machine "$1" 800x600 10x20; settings "$1" 'C:\L45' 'D:\' true true true 0; numbered_files "$1/drives/C/L45" 44; }
fixture_shell() { fixture_standard "$1"; printf '[boot]\r\nshell=WTNDR.EXE\r\n' >"$1/drives/C/WINDOWS/SYSTEM.INI"; }
# Windows on D: and a drive C: without a medium: the default directory C:\ cannot be entered.
fixture_no_medium_in_c() {
  local m=$1
  mkdir -p "$m/drives/D/WINDOWS"
  printf '[windows]\nwindir=D:\\WINDOWS\nsysdir=D:\\WINDOWS\\SYSTEM\n[drive C]\ntype=fixed\nroot=drives/C\n[drive D]\ntype=fixed\nroot=drives/D\n' >"$m/machine.ini"
  printf '[boot]\r\nshell=progman.exe\r\n' >"$m/drives/D/WINDOWS/SYSTEM.INI"
  printf '[EIGENART]\r\nmodule=D:\\WINDOWS\\WTNDR\\wtndrMO\r\nsfarbe=0\r\n[BOOT]\r\nsortierung=true\r\nhochrunter=true\r\n' >"$m/drives/D/WINDOWS/wtndr.INI"
}

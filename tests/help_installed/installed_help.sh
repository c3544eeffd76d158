#!/usr/bin/env bash
# Installs from the distribution with the help program (option 234), then presses help in
# the file manager (menu and a dialog's Help button) and in the installer, and once more
# with the file manager's help file gone. The installed viewer runs for real; a wrapper in
# its place gives each of its runs a script that takes a screenshot, and a transcript.
# The viewers' transcripts, in order, are compared with viewer.transcript.
#
#   installed_help.sh BIN DIST HERE     (TANDOR_KEEP=DIR keeps the work folder there)
set -uo pipefail
bin=$1 dist=$2 here=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

m=$work/machine windows=$work/machine/drives/C/WINDOWS
mkdir -p "$windows/SYSTEM" "$m/drives/D/DIST"
printf '[windows]\nversion=3.10\nwindir=C:\\WINDOWS\nsysdir=C:\\WINDOWS\\SYSTEM\npath=C:\\WINDOWS\n' >"$m/machine.ini"
printf '[drive C]\ntype=fixed\nroot=drives/C\n[drive D]\ntype=fixed\nroot=drives/D\n' >>"$m/machine.ini"
printf '[boot]\r\nshell=progman.exe\r\n' >"$windows/SYSTEM.INI"
cp "$dist"/* "$m/drives/D/DIST/"

# Runs PROGRAM (a DOS path on the machine) under SCRIPT (the lines given) and TANDOR_EXEC=run.
run() {
  local name=$1 module=$2
  shift 2
  printf '%s\n' "$@" >"$work/$name.script"
  (cd "$m/drives/C" && env -u TANDOR_TIMEOUT TANDOR_MACHINE="$m" TANDOR_HOME="$(dirname "$bin")" TANDOR_EXEC=run \
    TANDOR_SCRIPT="$work/$name.script" TANDOR_TRANSCRIPT="$work/$name.transcript" TANDOR_DISPLAY=headless \
    TANDOR_MODULE="$module" "$(TANDOR_MACHINE="$m" "$bin/tandor-dos" host "$module")" >"$work/$name.out" 2>&1)
}
source "$(dirname "$0")/../wait_until.sh"
# The next viewer's transcript has ended.
viewers=0
await_viewer() {
  viewers=$((viewers + 1))
  wait_until grep -qx 'script-end\|exit [0-9]*' "$work/viewer-$viewers.transcript" 2>/dev/null ||
    fail "viewer $viewers did not run ($1)"
}
called() { grep -qxF "$2" "$work/$1.transcript" || fail "$1 made no call $2"; }

run setup 'D:\DIST\SETUP.EXE' 'set 231 "D:\\DIST"' 'set 232 "C:\\WINDOWS\\WTNDR"' 'check 234 1' 'check 235 0' \
  'push 994' 'push 1'
grep -qx 'exit 0' "$work/setup.transcript" || fail "installation"
for file in WTNDR.HLP WTSETUP.HLP WINHELP.HLP WINHELP.EXE BWCC.DLL B-DUMMY.PIF SYSTEM/COMMDLG.DLL; do
  cmp -s "$windows/$file" "$dist/${file#SYSTEM/}" || fail "$file not installed"
done

mv "$windows/WINHELP.EXE" "$windows/WINHELP.BIN"
cat >"$windows/WINHELP.EXE" <<WRAPPER
#!/bin/sh
n=\$(ls "$work"/viewer-*.script 2>/dev/null | wc -l)
n=\$((n + 1))
echo "dump screen \"viewer-\$n.png\"" >"$work/viewer-\$n.script"
TANDOR_SCRIPT="$work/viewer-\$n.script" TANDOR_TRANSCRIPT="$work/viewer-\$n.transcript" exec "$windows/WINHELP.BIN" "\$@"
WRAPPER
chmod +x "$windows/WINHELP.EXE"

run menu 'C:\WINDOWS\WTNDR\WTNDR.EXE' 'push 1' 'command 503'
called menu 'help "wtndr.hlp" 0x101 "Pull-Down Menü"'
await_viewer "menu"
run button 'C:\WINDOWS\WTNDR\WTNDR.EXE' 'push 1' 'command 1021' 'push 998' 'push 2'
called button 'help "wtndr.hlp" 0x101 "markieren"'
await_viewer "dialog button"
run installer 'C:\WINDOWS\WTNDR\SETUP.EXE' 'push 998' 'push 2'
called installer 'help "wtsetup.hlp" 0x3 ""'
await_viewer "installer"
rm "$windows/WTNDR.HLP"
run missing 'C:\WINDOWS\WTNDR\WTNDR.EXE' 'push 1' 'command 503'
await_viewer "missing file"

for n in $(seq "$viewers"); do
  echo "--- viewer $n"
  sed "s|$work|WORK|g" "$work/viewer-$n.transcript"
done >"$work/viewers"
diff -u --label expected --label viewers "$here/viewer.transcript" "$work/viewers" || failed=1
[ -n "${TANDOR_KEEP:-}" ] && mkdir -p "$TANDOR_KEEP" && cp -a "$work/." "$TANDOR_KEEP/"
if [ $failed -ne 0 ]; then
  for f in "$work"/*.transcript "$work"/*.out; do echo "--- $f" >&2; tail -n 15 "$f" >&2; done
fi
exit $failed

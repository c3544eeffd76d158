# The installer cases' machine: C: (a Windows directory with SYSTEM.INI) and D: holding the
# distribution in D:\DIST (small files under the distribution's names). For the setups,
# `windows KEY=VALUE` replaces a line of machine.ini's [windows].
mkdir -p "$m/drives/C/WINDOWS/SYSTEM" "$m/drives/D/DIST"
printf '[windows]\nversion=3.10\nscreen=640x480\nwindir=C:\\WINDOWS\nsysdir=C:\\WINDOWS\\SYSTEM\npath=C:\\WINDOWS\n' >"$m/machine.ini"
printf '[drive C]\ntype=fixed\nroot=drives/C\n[drive D]\ntype=fixed\nroot=drives/D\n' >>"$m/machine.ini"
printf '[boot]\r\nshell=progman.exe\r\n' >"$m/drives/C/WINDOWS/SYSTEM.INI"
for name in WTNDR31.EXE WTNDR30.EXE WTNDRMO1.EXE WTNDRST.EXE SETUP.EXE WTNDR.HLP WTSETUP.HLP BWCC.DLL \
            B-DUMMY.PIF COMMDLG.DLL WINHELP.EXE WINHELP.HLP; do
  echo "$name" >"$m/drives/D/DIST/$name"
done
windows() { sed -i "s/^${1%%=*}=.*/$1/" "$m/machine.ini"; }

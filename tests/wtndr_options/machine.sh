# The options cases' machine: drives C: and D:, wtndr.INI sorted by name ascending in
# colour 255, the left panel in C:\WORK (25 files and two directories), the right one in
# C:\MIX.
source "$(dirname "${BASH_SOURCE[0]}")/../wtndr/fixtures.sh"
machine "$m" 640x480 8x16
settings "$m" 'C:\WORK' 'C:\MIX' true false true 255
mkdir -p "$m/drives/C/WORK/SUB" "$m/drives/C/WORK/ALT" "$m/drives/C/MIX/DIR"
numbered_files "$m/drives/C/WORK" 25
for name in B.TXT A.DOC C.BAT ZZ D.AAA; do file "$m/drives/C/MIX/$name" 10; done

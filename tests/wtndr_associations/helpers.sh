# The shared setup of the association cases: files of every kind in C:\WORK and an editor
# in C:\TOOLS.
(cd "$m/drives/C" && mkdir -p WORK/SUB TOOLS && for f in README.TXT BRIEF.DOC HELP.HLP PROG.EXE README X.NOC; do
  echo "$f" >"WORK/$f"; done && echo edit >TOOLS/EDIT.COM)

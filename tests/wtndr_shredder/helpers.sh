# For the shredder's setups: keep NAME makes a second host name for a file's storage
# under the machine's kept/, so that what was written over the old content can still be
# read once the file is deleted.
keep() { ln "$1" "$m/kept/$(basename "$1")"; }

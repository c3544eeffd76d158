# The parts of a listing of what a run left on a machine, sourced by run_case (which
# documents them) and by the runners of their own. Each part_NAME MACHINE ARGS... prints
# its lines; `dos` names tandor-dos where a part asks the DOS side.

# The DOS path of an entry below a drive's host folder: C + WORK/A.TXT -> C:\WORK\A.TXT.
dos_path() { # letter, path relative to the drive's folder
  local relative=$2
  printf '%s:\\%s' "$1" "${relative//\//\\}"
}

# The attribute byte as the program sees it; "-" where the path is longer than DOS names.
dos_attributes() { # machine, DOS path
  TANDOR_MACHINE=$1 "$dos" attrib "$2" 2>/dev/null || echo -
}

has_flag() { # flags (comma-separated), flag
  [[ ",$1," == *",$2,"* ]]
}

# One line of an entry: its DOS path, then what FLAGS ask for: link (a link as
# "-> TARGET" alone), size (a directory's path ends in "\", a file shows its size),
# attrib (the attribute byte) and cksum (a file's checksum and size).
entry_line() { # machine, letter, host folder of the drive, relative path, flags
  local machine=$1 letter=$2 root=$3 relative=$4 flags=$5
  local host=$root/$relative line
  line=$(dos_path "$letter" "$relative")
  if has_flag "$flags" link && [ -L "$host" ]; then
    echo "$line -> $(readlink "$host")"
    return
  fi
  if has_flag "$flags" size; then
    if [ -d "$host" ]; then line+='\'; else line+=" $(stat -c %s "$host")"; fi
  fi
  has_flag "$flags" attrib && line+=" $(dos_attributes "$machine" "$(dos_path "$letter" "$relative")")"
  has_flag "$flags" cksum && [ -f "$host" ] && line+=" $(cksum <"$host")"
  echo "$line"
}

# Every entry of the drives DRIVES (comma-separated letters; L=FOLDER lists the machine's
# FOLDER as drive L), sorted, the Windows directory left out unless FLAGS hold `windows`;
# `noini` leaves out the *.INI files. See entry_line for the other flags.
part_entries() { # machine, drives, flags
  local machine=$1 drives=$2 flags=${3:-} drive letter root relative
  local -a skip=(-path ./WINDOWS -prune -o)
  has_flag "$flags" windows && skip=()
  has_flag "$flags" noini && skip+=(-name '*.INI' -prune -o)
  for drive in ${drives//,/ }; do
    letter=${drive%%=*} root=$machine/drives/$drive
    [[ "$drive" == *=* ]] && root=$machine/${drive#*=}
    (cd "$root" && find . -mindepth 1 "${skip[@]}" -print | sort) | while read -r relative; do
      entry_line "$machine" "$letter" "$root" "${relative#./}" "$flags"
    done
  done
}

# The host paths below drives/ (./C/WORK, ...), the Windows directory left out.
part_paths() { # machine
  (cd "$1/drives" && find . -mindepth 2 -path ./C/WINDOWS -prune -o -print | sort)
}

# Every entry of every drive but the Windows directory in full: path, kind, size, time,
# attributes and checksum for files, the target for links.
part_details() { # machine
  local drives=$1/drives p host dos_name attributes
  (cd "$drives" && find . -mindepth 2 ! -path './C/WINDOWS*' | LC_ALL=C sort) | while IFS= read -r p; do
    p=${p#./}
    host=$drives/$p
    dos_name="${p%%/*}:\\${p#*/}"
    dos_name=${dos_name//\//\\}
    attributes=$(dos_attributes "$1" "$dos_name")
    if [ -L "$host" ]; then echo "$p link $(readlink "$host")"
    elif [ -d "$host" ]; then echo "$p dir $attributes"
    elif [ -p "$host" ]; then echo "$p fifo $attributes"
    else echo "$p $(stat -c %s "$host") $(date -r "$host" +%F_%T) $attributes $(cksum <"$host" | cut -d' ' -f1)"
    fi
  done
}

# The drives and labels machine.ini holds.
part_machine_drives() { # machine
  grep -E '^(\[drive|label=)' "$1/machine.ini"
}

# The lines of SECTION of a profile file in the Windows directory, in UTF-8 without <CR>.
part_section() { # machine, file, section
  SECTION="[$3]" awk '/^\[/ { shown = index(toupper($0), toupper(ENVIRON["SECTION"])) == 1 }
    shown { sub(/\r$/, ""); print }' "$1/drives/C/WINDOWS/$2" | iconv -f WINDOWS-1252 -t UTF-8
}

# KEY=VALUE of each key (comma-separated) of a profile file in the Windows directory,
# "KEY missing" where it has none.
part_keys() { # machine, file, keys
  local key
  for key in ${3//,/ }; do
    grep -i "^$key=" "$1/drives/C/WINDOWS/$2" | tr -d '\r' || echo "$key missing"
  done
}

# Each profile file (comma-separated) of the Windows directory that exists, headed by
# "--- NAME", its line ends shown as <CR>.
part_profiles() { # machine, files
  local name
  for name in ${2//,/ }; do
    [ -f "$1/drives/C/WINDOWS/$name" ] || continue
    echo "--- $name"
    sed 's/\r$/<CR>/' "$1/drives/C/WINDOWS/$name"
  done
}

# A file of the machine without its <CR>s.
part_text() { # machine, path
  tr -d '\r' <"$1/$2"
}

# NAME=CONTENT of a file of the machine, NAME=none where there is none.
part_value() { # machine, name, path
  echo "$2=$(cat "$1/$3" 2>/dev/null || echo none)"
}

# YES where the machine holds PATH, else NO.
part_exists() { # machine, path, yes, no
  if [ -e "$1/$2" ]; then echo "$3"; else echo "$4"; fi
}

# The label of each drive (comma-separated letters), "-" where it cannot be read.
part_labels() { # machine, letters
  local letter
  for letter in ${2//,/ }; do
    echo "$letter: $(TANDOR_MACHINE=$1 "$dos" label "$letter:" 2>/dev/null || echo -)"
  done
}

# Each storage kept under kept/ with its size and how often each byte value occurs.
part_kept() { # machine
  local file
  for file in "$1/kept"/*; do
    [ -e "$file" ] || continue
    echo "kept $(basename "$file") $(stat -c %s "$file")" \
      "$(od -An -tx1 -v "$file" | tr -s ' ' '\n' | grep . | sort | uniq -c | awk '{printf "%s*%s ", $1, $2}')"
  done
}

# The listing: each part "NAME:ARG:ARG..." in turn.
disk_listing() { # machine, parts...
  local machine=$1 part name
  local -a arguments
  shift
  for part in "$@"; do
    IFS=: read -r -a arguments <<<"$part"
    name=${arguments[0]//-/_}
    "part_$name" "$machine" "${arguments[@]:1}"
  done
}

# For the editor setups: `editor VALUE` sets [EXTEDIT] editor of wtndr.INI, `no_editor`
# removes the key.
editor() { sed -i "s|^editor=.*|editor=$1\r|" "$m/drives/C/WINDOWS/wtndr.INI"; }
no_editor() { sed -i '/^editor=/d' "$m/drives/C/WINDOWS/wtndr.INI"; }

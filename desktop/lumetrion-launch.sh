#!/bin/sh
# Starts a program of a system-wide lumetrion installation for the current user.
# The installation itself stays read-only; the suite writes its settings,
# printer calibration and personal templates into its program folder, so every
# user gets a program folder of his own in his data directory:
#   ${XDG_DATA_HOME:-~/.local/share}/lumetrion
# laid out at his first start from the installation's copy, with links to the
# installed programs in its bin/ and a registry file of its own that holds the
# machine's values and this user's "ProgramDir".
#
# bin/qvcomposer, bin/qvbrowser and bin/qvbatch are links to this script; its
# name says which program to start. All arguments go to the program.
set -eu

self="$(readlink -f "$0")"
here="$(dirname "$self")"                 # <prefix>/lib/lumetrion
prefix="$(dirname "$(dirname "$here")")"
name="$(basename "$0")"
case "$name" in
    qvcomposer|qvbrowser|qvbatch) ;;
    *) echo "lumetrion: this launcher starts qvcomposer, qvbrowser or qvbatch, not '$name'" >&2; exit 2 ;;
esac
[ -x "$here/bin/$name" ] || { echo "lumetrion: $name is not installed in $here/bin" >&2; exit 127; }

# The machine's values, where the administrator keeps them (as GNU installs do: /etc for /usr).
if [ "$prefix" = "/usr" ]; then etc=/etc; else etc="$prefix/etc"; fi
machine="$etc/lumetrion/machine-registry.json"

if [ -z "${HOME:-}" ]; then echo "lumetrion: HOME is not set" >&2; exit 1; fi
data="${XDG_DATA_HOME:-$HOME/.local/share}"
case "$data" in /*) ;; *) data="$HOME/.local/share" ;; esac   # relative values are ignored, as the XDG rules say
folder="$data/lumetrion"

# First start: the program folder's data, writable by its user. Files the user
# already has (a folder laid out before, its marker lost) are never replaced.
if [ ! -e "$folder/.lumetrion-folder" ]; then
    mkdir -p "$folder"
    cp -R -n "$prefix/share/lumetrion/program/." "$folder/"
    chmod -R u+w "$folder"
    echo "laid out from $prefix on $(date -u +%Y-%m-%d)" > "$folder/.lumetrion-folder"
fi

# Every start: links to the installed programs and libraries (an update of the
# installation brings new ones), beside the folder's own bin/internal.
mkdir -p "$folder/bin/internal"
for file in "$here/bin/"*; do
    ln -sfn "$file" "$folder/bin/$(basename "$file")"
done

# The user's registry: the machine's values (component registrations,
# "CfgFileName") taken afresh when the machine's file changed, and this user's folder.
registry="$folder/registry.json"
# (find -newer: "test -nt" is not POSIX sh.)
if [ -f "$machine" ] && { [ ! -f "$registry" ] || [ -n "$(find "$machine" -newer "$registry")" ]; }; then
    cp "$machine" "$registry"
fi
QV_MACHINE_REGISTRY="$registry"
export QV_MACHINE_REGISTRY
"$here/bin/qvreg" set 'Software\tirvan_ag\lumetrion' ProgramDir "$folder" >/dev/null
if ! "$here/bin/qvreg" get 'Software\tirvan_ag\lumetrion' CfgFileName >/dev/null 2>&1; then
    "$here/bin/qvreg" set 'Software\tirvan_ag\lumetrion' CfgFileName QVMAIN.CFG >/dev/null
fi

exec "$folder/bin/$name" "$@"

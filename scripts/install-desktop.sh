#!/usr/bin/env bash
# Makes a program folder laid out by scripts/install.sh at home in the current
# user's desktop, as the system layout is for every user:
#   scripts/install-desktop.sh PROGRAM_DIR
# - the programs on PATH:      ~/.local/bin/{qvcomposer,qvbrowser,qvbatch,qvthumbnailer}
# - the manual pages on MANPATH: ~/.local/share/man/man1 (man finds it beside ~/.local/bin)
# - desktop entries, icons, the template file type and its thumbnailer in ~/.local/share
# (XDG_DATA_HOME is honoured). Run it again after a new install; it replaces its own links.
set -euo pipefail
prog="$(cd "$1" && pwd)"
data="${XDG_DATA_HOME:-$HOME/.local/share}"
bindir="$HOME/.local/bin"
mkdir -p "$bindir" "$data/man/man1" "$data/applications" "$data/mime/packages" "$data/thumbnailers" "$data/icons"

for program in qvcomposer qvbrowser qvbatch qvthumbnailer; do
    if [[ -x "$prog/bin/$program" ]]; then
        ln -sfn "$prog/bin/$program" "$bindir/$program"
    fi
done
for page in "$prog"/share/man/man1/*.1; do
    [[ -e "$page" ]] && ln -sfn "$page" "$data/man/man1/$(basename "$page")"
done

# Desktop entries name the programs by their full path: ~/.local/bin need not be on PATH
# for the desktop session.
for entry in "$prog"/share/applications/*.desktop; do
    [[ -e "$entry" ]] || continue
    sed -e "s|^Exec=\([a-z]*\)|Exec=$prog/bin/\1|" -e "s|^TryExec=\([a-z]*\)|TryExec=$prog/bin/\1|" \
        "$entry" > "$data/applications/$(basename "$entry")"
done
sed -e "s|^Exec=qvthumbnailer|Exec=$prog/bin/qvthumbnailer|" -e "s|^TryExec=qvthumbnailer|TryExec=$prog/bin/qvthumbnailer|" \
    "$prog/share/thumbnailers/lumetrion.thumbnailer" > "$data/thumbnailers/lumetrion.thumbnailer"
cp "$prog/share/mime/packages/lumetrion-template.xml" "$data/mime/packages/"
cp -R "$prog/share/icons/hicolor" "$data/icons/"

update-mime-database "$data/mime" >/dev/null 2>&1 || echo "install-desktop: update-mime-database failed; templates are known by name only"
if command -v update-desktop-database >/dev/null; then
    update-desktop-database "$data/applications" >/dev/null 2>&1 || true
fi
if command -v gtk-update-icon-cache >/dev/null; then
    gtk-update-icon-cache -q -t "$data/icons/hicolor" >/dev/null 2>&1 || true
fi

case ":$PATH:" in
    *":$bindir:"*) ;;
    *) echo "install-desktop: $bindir is not on your PATH yet; log in again (Debian's ~/.profile adds it) or run: export PATH=\"$bindir:\$PATH\"" ;;
esac
echo "install-desktop: programs in $bindir, manual pages in $data/man, desktop entries in $data/applications"

#!/usr/bin/env bash
# Brings both catalogues (translations/lumetrion_*.ts) up to date with the
# texts of the sources: new texts arrive unfinished, vanished ones are dropped.
# Translate the new ones (Qt Linguist or by hand) and commit the .ts files.
#   scripts/update-translations.sh [LUPDATE]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${1:-/usr/lib/qt6/bin/lupdate}"
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
"$root/scripts/translation-sources.sh" "$root" | sed "s|^|$root/|" >"$list"
"$lupdate" -silent -locations none -no-obsolete "@$list" \
    -ts "$root/translations/lumetrion_de.ts" "$root/translations/lumetrion_en.ts"

#!/usr/bin/env bash
# Checks that every text of the sources has a finished, non-empty
# translation in both catalogues: lupdate brings copies of the catalogues up
# to date with the sources, then lrelease must report nothing unfinished.
#   scripts/check-translations.sh LUPDATE LRELEASE
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="$1"
lrelease="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$root/scripts/translation-sources.sh" "$root" | sed "s|^|$root/|" >"$work/sources"
status=0
for language in de en; do
    ts="$work/lumetrion_$language.ts"
    cp "$root/translations/lumetrion_$language.ts" "$ts"
    "$lupdate" -silent -locations none -no-obsolete "@$work/sources" -ts "$ts" 2>/dev/null
    report="$("$lrelease" "$ts" -qm "$work/$language.qm" 2>&1)"
    if ! grep -q "finished and 0 unfinished" <<<"$report" ||
        grep -q "Ignored [1-9]" <<<"$report"; then
        echo "$language: texts without a finished translation:"
        grep -B3 'type="unfinished"' "$ts" | grep '<source>' || true
        status=1
    fi
    if grep -q -e '<translation></translation>' -e '<translation/>' "$ts"; then
        echo "$language: empty translations:"
        grep -B2 -e '<translation></translation>' -e '<translation/>' "$ts" | grep '<source>' || true
        status=1
    fi
done
[[ $status -eq 0 ]] && echo "both catalogues complete"
exit "$status"

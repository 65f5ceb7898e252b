#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it
# (the repository's .clang-format); lists the files and the first differences.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc')
if [[ ${#files[@]} -eq 0 ]]; then
    echo "== format: no C++ files tracked"
    exit 0
fi
echo "== format: ${#files[@]} files"
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/qv-format.$$; then
    grep -E '^[^ ].*: error:' /tmp/qv-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
    head -n 40 /tmp/qv-format.$$
    rm -f /tmp/qv-format.$$
    echo "== format: run clang-format -i on the files above"
    exit 1
fi
rm -f /tmp/qv-format.$$

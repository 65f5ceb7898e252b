#!/usr/bin/env bash
# Runs ShellCheck over every shell script of the tree (the tracked *.sh files
# and CI's entry .ci/run); any finding fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
else
    # An unpacked source tree without its history: the same files by name.
    mapfile -t scripts < <(find . -path ./build -prune -o \( -name '*.sh' -o -path ./.ci/run \) -type f -print | sort)
fi
echo "== shellcheck: ${#scripts[@]} scripts"
shellcheck -x "${scripts[@]}"

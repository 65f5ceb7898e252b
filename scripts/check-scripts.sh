#!/usr/bin/env bash
# Runs ShellCheck over the project's shell scripts; any finding fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
shopt -s nullglob
scripts=(scripts/*.sh scripts/services/*.sh)
echo "== shellcheck: ${#scripts[@]} scripts"
shellcheck -x "${scripts[@]}"

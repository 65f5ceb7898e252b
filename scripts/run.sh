#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and starts qvcomposer.
#   LUMETRION_HOME   the program folder to lay out (default: ~/lumetrion)
# Without a display (no DISPLAY set) the program runs under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
prog="${LUMETRION_HOME:-$HOME/lumetrion}"
mkdir -p "$prog"
prog="$(cd "$prog" && pwd)"

# Qt wants a private runtime folder; a root shell without a login session has none.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi

bash "$root/scripts/install-deps.sh"
# Only what the installation holds: the tests, benchmarks and test tools are
# built by scripts/test.sh, so a first start waits for half the build steps.
bash "$root/scripts/build.sh" "$root/build" \
    -DCMAKE_BUILD_TYPE=Release \
    -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=OFF \
    -DQV_MACHINE_REGISTRY_FILE="$prog/etc/machine-registry.json"
bash "$root/scripts/install.sh" "$root/build" "$prog"
# The programs on PATH, the manual pages on MANPATH, the menu entries, the
# template file type and its thumbnails for this user.
bash "$root/scripts/install-desktop.sh" "$prog"

cd "$prog/bin"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "run: no display; starting qvcomposer under Xvfb (screen 1280x1024x24)"
    exec xvfb-run -a -s "-screen 0 1280x1024x24" ./qvcomposer
fi
exec ./qvcomposer

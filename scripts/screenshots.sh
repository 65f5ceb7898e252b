#!/usr/bin/env bash
# Takes the screenshots of qvcomposer's six wizard steps at 1024 x 768 under
# Xvfb, with the first-start content and the components of the build:
#   scripts/screenshots.sh [BUILD_DIR] [OUT_DIR] [LANGUAGE]
# (default build, docs/screenshots, the program's own texts; LANGUAGE de or
# en shows the interface in that language). The README shows three of them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="$(mkdir -p "${2:-$root/docs/screenshots}" && cd "${2:-$root/docs/screenshots}" && pwd)"
# The screenshot tool is one of the test tools, which a build by scripts/run.sh leaves out.
cmake -S "$root" -B "$build" -DQV_BUILD_TESTS=ON >/dev/null
targets=(qvcomposer_screens qvsample_content qvsettings qvnotices qvpromobar qvpromoimages translations)
for optional in qvinfopane qvlayoutaid qvproductpick; do
    ninja -C "$build" -t targets all 2>/dev/null | grep -q "^$optional:" && targets+=("$optional")
done
ninja -C "$build" -j2 "${targets[@]}"
tool="$(find "$build" -name qvcomposer_screens -type f -perm -u+x | head -1)"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
QV_LANGUAGE="${3:-C}" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    "$tool" "$build/samples/content" "$out"
echo "screenshots: $out"

#!/usr/bin/env bash
# Lists the source files whose texts the catalogues translate (tests,
# benchmarks and fuzz targets left out), one a line, relative to the root.
#   scripts/translation-sources.sh ROOT
set -euo pipefail
cd "$1"
find qvcomposer components programs viewers companions shared samples desktop \
    \( -name tests -o -name bench -o -name fuzz -o -name testing \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort

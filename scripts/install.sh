#!/usr/bin/env bash
# Lays out a working installation from a build:
#   scripts/install.sh BUILD_DIR PROGRAM_DIR
# the program folder with its data (cmake --install), the machine registry
# values "ProgramDir" and "CfgFileName", and the registered components.
set -euo pipefail
build="$1"
prog="$(mkdir -p "$2" && cd "$2" && pwd)"
cmake --install "$build" --prefix "$prog" >/dev/null

# The registry file the build was configured with (QV_MACHINE_REGISTRY overrides it).
export QV_MACHINE_REGISTRY="${QV_MACHINE_REGISTRY:-$("$prog/bin/qvreg" path)}"
key='Software\tirvan_ag\lumetrion'
"$prog/bin/qvreg" set "$key" ProgramDir "$prog"
"$prog/bin/qvreg" set "$key" CfgFileName QVMAIN.CFG

# Register the components without a person at the screen; what could not be
# registered is listed afterwards.
log="$(mktemp)"
(cd "$prog/bin" && QT_QPA_PLATFORM=offscreen QV_MESSAGE_LOG="$log" ./qvenlist)
if [[ -s "$log" ]]; then
    missing=$(grep -o '[^[:space:]]*\\nError:LoadLibrary' "$log" | sed 's/\\nError:LoadLibrary//' | tr '\n' ' ')
    [[ -n "$missing" ]] && echo "install: not built, so not registered: $missing"
    grep -v -e 'Error:LoadLibrary' -e 'Error: GetProcAdress' -e 'Error: FreeLibrary' "$log" \
        | sed 's/^/install: qvenlist: /' || true
fi
rm -f "$log"

# The stand-in of the outside image-effect component is not on qvenlist's list:
# its own small program registers it.
if [[ -x "$prog/bin/qvfxenlist" ]]; then
    "$prog/bin/qvfxenlist" || echo "install: the image-effect stand-in could not be registered"
fi
# The stand-in of the outside video player (companions/qvvideoplayer) is not one
# of the suite's components, so qvenlist leaves it alone: register its class here.
if [[ -f "$prog/bin/qvvideoplayer.so" ]]; then
    video='Software\Classes\CLSID\{74756AE6-7279-4742-8CED-C9C19B350127}'
    "$prog/bin/qvreg" set "$video\InprocServer32" "" "$prog/bin/qvvideoplayer.so"
    "$prog/bin/qvreg" set "$video\InprocServer32" ThreadingModel Apartment
fi
echo "install: program folder $prog, registry $QV_MACHINE_REGISTRY"

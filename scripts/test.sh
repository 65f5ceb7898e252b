#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs every test:
#  1. packages, then the build with warnings as errors (build/);
#  2. the sanitizer build (clang, ASan + UBSan, build-san/) of the readers of
#     outside files: their tests (ctest label "sanitize") and each fuzz target
#     for FUZZ_SECONDS (default 30) from seed FUZZ_SEED, one per core at a time;
#  3. the services the tests need (scripts/services/*.sh), an installation
#     laid out from the build, and all tests through ctest;
#  4. the source checks (clang-format over the tracked C++ files, ShellCheck
#     over the scripts, includes that point up the layer order:
#     scripts/check-*.sh), run before the tests; their findings fail the run
#     after the tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
fuzz_seconds="${FUZZ_SECONDS:-30}"
fuzz_seed="${FUZZ_SEED:-20261215}"
# Qt wants a private runtime folder; a root shell without a login session has none.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi

bash scripts/install-deps.sh
# Tests and benchmarks on again, should scripts/run.sh have configured build/ without them.
bash scripts/build.sh "$root/build" -DCMAKE_BUILD_TYPE=Release -DQV_WARNINGS_AS_ERRORS=ON \
    -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCHMARKS=ON

# Sanitizer and fuzz build: only the code that reads outside files.
echo "== sanitizer build"
launcher=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$root/build-san" -G Ninja "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DQV_SANITIZE=ON -DQV_FUZZ=ON \
    -DQV_BUILD_BENCHMARKS=OFF >/dev/null
ninja -C "$root/build-san" -j"$(nproc)" sanitized-tests fuzzers
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [[ -n "$(ctest --test-dir "$root/build-san" -N -L sanitize | grep -E '^ *Test +#' || true)" ]]; then
    ctest --test-dir "$root/build-san" -L sanitize --output-on-failure -j"$(nproc)"
fi
# Each fuzz target is one process on one core: they run side by side, as many
# at a time as there are cores, each for its full time.
fuzz_one() {
    local fuzzer="$1" seeds="$2" crashers="$3" corpus log
    corpus="$(mktemp -d)"
    [[ -n "$seeds" && -d "$seeds" ]] && cp -r "$seeds"/. "$corpus"/
    # Earlier findings (regression tests of their own) seed the run as well.
    [[ -n "$crashers" && -d "$crashers" ]] && cp -r "$crashers"/. "$corpus"/
    log="$corpus.log"
    # A fixed seed makes a run repeatable (FUZZ_SEED picks another path); a
    # finding is shown whole (report and the input as base64), then fails the run.
    if ! "$root/build-san/fuzz/$fuzzer" -max_total_time="$fuzz_seconds" -seed="$fuzz_seed" \
        -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$corpus/" "$corpus" >"$log" 2>&1; then
        {
            echo "== fuzzing $fuzzer for ${fuzz_seconds}s"
            grep -v -E '^(INFO|#[0-9]+|ERROR: meta\.c)' "$log" | tail -n 120
            echo "== $fuzzer found a fault (log above)"
        } >"$fuzz_results/$fuzzer.failed"
    else
        { echo "== fuzzing $fuzzer for ${fuzz_seconds}s"; tail -n 4 "$log"; } >"$fuzz_results/$fuzzer.ok"
        rm -rf "$corpus" "$log"
    fi
}
if [[ -s "$root/build-san/fuzzers.txt" ]]; then
    fuzz_results="$(mktemp -d)"
    running=0
    while IFS=$'\t' read -r fuzzer seeds crashers; do
        [[ -n "$fuzzer" ]] || continue
        if (( running >= $(nproc) )); then
            wait -n || true
            running=$((running - 1))
        fi
        fuzz_one "$fuzzer" "$seeds" "$crashers" &
        running=$((running + 1))
    done < "$root/build-san/fuzzers.txt"
    wait
    shopt -s nullglob
    cat "$fuzz_results"/*.ok
    failed=("$fuzz_results"/*.failed)
    shopt -u nullglob
    if (( ${#failed[@]} > 0 )); then
        cat "${failed[@]}"
        exit 1
    fi
    rm -rf "$fuzz_results"
fi

echo "== services"
for service in scripts/services/*.sh; do
    [[ -e "$service" ]] || continue
    # shellcheck disable=SC1090
    source "$service"
done

# In CI the keyring tests must run, not skip for want of a session bus.
export QV_REQUIRE_KEYRING=1

echo "== installation"
install_dir="$(mktemp -d)/program"
QV_MACHINE_REGISTRY="$(dirname "$install_dir")/machine-registry.json" \
    bash scripts/install.sh "$root/build" "$install_dir"

# The source checks run before the tests but fail the run only after them, so
# one badly formatted line hides no test result, and ctest's summary still
# closes the output.
echo "== source checks"
status=0
bash scripts/check-format.sh || status=1
bash scripts/check-scripts.sh || status=1
bash scripts/check-layers.sh || status=1

echo "== tests"
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" --timeout 600 || status=$?
exit "$status"

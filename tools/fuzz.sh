#!/usr/bin/env bash
# Fuzzes the font inspection engine with libFuzzer for SECONDS (default 60), starting from a seed
# corpus of the fixture fonts. Builds with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz; exits non-zero when the fuzzer finds a crash, a leak or a sanitizer error (the input
# that did it is kept in build-fuzz/crashes/).
set -euo pipefail
. "$(dirname "$0")/root.sh"
seconds=${1:-60}
case "$seconds" in '' | *[!0-9]*) echo "usage: tools/fuzz.sh [SECONDS]" >&2; exit 2 ;; esac
build=build-fuzz
glyphary_build "$build" "glyphary_fixtures fuzz_engine" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHARY_SANITIZE=ON -DGLYPHARY_FUZZ=ON -DGLYPHARY_BENCH=OFF
glyphary_run bash -c '
    set -euo pipefail
    top=$1 seconds=$2 build=$3
    cd "$top"
    corpus=$(mktemp -d /tmp/glyphary-corpus-XXXXXX)
    trap "rm -rf \"$corpus\"" EXIT
    # Seeds: the fixture fonts up to 128 KB (bigger ones only slow every execution down).
    find "$build/fixtures/fonts" "$build/fixtures/hostile" -type f -size -129k -exec cp {} "$corpus/" \;
    mkdir -p "$build/crashes"
    # The clang runtimes symbolise crash traces with llvm-symbolizer, which Debian keeps off PATH.
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-19/bin/llvm-symbolizer
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0
    if ! "$build/tests/fuzz/fuzz_engine" -max_total_time="$seconds" -max_len=131072 -timeout=30 \
            -rss_limit_mb=4096 -artifact_prefix="$build/crashes/" -print_final_stats=1 "$corpus"; then
        echo "fuzz.sh: the engine failed on an input, kept in $build/crashes/;" \
            "rerun one with: $build/tests/fuzz/fuzz_engine FILE" >&2
        exit 1
    fi
' _ "$GLYPHARY_TOP" "$seconds" "$build"

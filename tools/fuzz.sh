#!/usr/bin/env bash
# Fuzzes with libFuzzer, each target for SECONDS (default 60), all targets at once: fuzz_engine (the
# font inspection engine), fuzz_tables (the tables the pages read themselves) and fuzz_render (a font
# loaded and its first glyphs drawn as the pages do). Builds with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz. Each target's corpus grows in build-fuzz/corpus/TARGET,
# seeded from the fixture fonts (fonts, hostile, crafted); its log goes to build-fuzz/fuzz-TARGET.log
# and one line per target sums it up; a failing target's log is shown. Exits non-zero when a target
# finds a crash, a leak or a sanitizer error (the input is kept in build-fuzz/crashes/).
#   tools/fuzz.sh [SECONDS] [TARGET...]
#   GLYPHARY_FUZZ_TARGETS   targets when none is named (default: all three)
set -euo pipefail
. "$(dirname "$0")/root.sh"
all_targets="fuzz_engine fuzz_tables fuzz_render"
seconds=${1:-60}
case "$seconds" in '' | *[!0-9]*) echo "usage: tools/fuzz.sh [SECONDS] [TARGET...] (targets: $all_targets)" >&2; exit 2 ;; esac
[ $# -gt 0 ] && shift
targets=${*:-${GLYPHARY_FUZZ_TARGETS:-$all_targets}}
for target in $targets; do
    case " $all_targets " in
        *" $target "*) ;;
        *) echo "fuzz.sh: unknown target $target (targets: $all_targets)" >&2; exit 2 ;;
    esac
done
build=build-fuzz
glyphary_build --quiet "$build" "glyphary_fixtures $targets" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHARY_SANITIZE=ON -DGLYPHARY_FUZZ=ON -DGLYPHARY_BENCH=OFF
glyphary_run bash -c '
    set -euo pipefail
    top=$1 seconds=$2 build=$3 targets=$4
    cd "$top"
    mkdir -p "$build/crashes"
    # The clang runtimes symbolise crash traces with llvm-symbolizer, which Debian keeps off PATH.
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-19/bin/llvm-symbolizer
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0
    export QT_QPA_PLATFORM=offscreen
    for target in $targets; do
        corpus="$build/corpus/$target"
        mkdir -p "$corpus"
        # Seeds: the fixture fonts up to 128 KB (bigger ones only slow every execution down).
        for seeds in "$build/fixtures/fonts" "$build/fixtures/hostile" "$build/fixtures/crafted"; do
            [ -d "$seeds" ] && find "$seeds" -type f -size -129k -exec cp -n {} "$corpus/" \;
        done
        "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=131072 -timeout=30 \
            -rss_limit_mb=4096 -artifact_prefix="$build/crashes/$target-" -print_final_stats=1 \
            "$corpus" >"$build/fuzz-$target.log" 2>&1 &
        echo "$!" >"$build/fuzz-$target.pid"
    done
    failed=0
    for target in $targets; do
        rc=0
        wait "$(cat "$build/fuzz-$target.pid")" || rc=$?
        rm -f "$build/fuzz-$target.pid"
        log="$build/fuzz-$target.log"
        runs=$(sed -n "s/^stat::number_of_executed_units: *//p" "$log" | tail -n 1)
        cov=$(grep -o "cov: [0-9]*" "$log" | tail -n 1 | cut -d " " -f 2)
        inputs=$(find "$build/corpus/$target" -type f | wc -l)
        if [ "$rc" -eq 0 ]; then
            echo "fuzz: $target ok: $seconds s, ${runs:-?} runs, coverage ${cov:-?}, corpus $inputs inputs (log $log)"
        else
            failed=$((failed + 1))
            cat "$log" >&2
            echo "fuzz: $target FAILED (exit $rc): the input is kept in $build/crashes/;" \
                "rerun it with: $build/tests/fuzz/$target FILE (log $log)"
        fi
    done
    [ "$failed" -eq 0 ]
' _ "$GLYPHARY_TOP" "$seconds" "$build" "$targets"

#!/usr/bin/env bash
# Benchmarks (by hand, not CI): a Release build without sanitizers in build-bench, then the medians
# of every benchmark: the engine's full inspection of NotoSansCJK-Regular.ttc and DejaVu Sans,
# glyphOutline at changing axis values on Inter, the dump tool as a whole process against fc-query,
# and each area's benchmark under bench/ (run offscreen with the build root's fonts).
#   tools/bench.sh [RUNS] [AREA...]   (default 7 runs; AREA: engine or a folder of bench/; an unknown
#   area is refused with the list)
set -euo pipefail
. "$(dirname "$0")/root.sh"
runs=${1:-7}
case "$runs" in '' | *[!0-9]*) echo "usage: tools/bench.sh [RUNS] [AREA...]" >&2; exit 2 ;; esac
[ $# -gt 0 ] && shift
# The areas: engine and each folder of bench/ (a new bench folder is found by itself).
areas="engine"
for dir in "$GLYPHARY_TOP"/bench/*/; do
    [ -f "$dir/CMakeLists.txt" ] && areas+=" $(basename "$dir")"
done
for area in "$@"; do
    case " $areas " in
        *" $area "*) ;;
        *) echo "bench.sh: unknown area \"$area\"; the areas are: $areas" >&2; exit 2 ;;
    esac
done
build=build-bench
glyphary_build --quiet "$build" "glyphary_benches glyphary_engine_dump" -DCMAKE_BUILD_TYPE=Release \
    -DGLYPHARY_SANITIZE=OFF -DGLYPHARY_FUZZ=OFF -DGLYPHARY_BENCH=ON
glyphary_run bash -c '
    set -euo pipefail
    top=$1 runs=$2 build=$3; shift 3
    cd "$top"
    # wanted NAME [AREA...]: true when no area was asked for, or NAME was.
    wanted() {
        local name=$1 a; shift
        [ $# -eq 0 ] && return 0
        for a in "$@"; do [ "$a" = "$name" ] && return 0; done
        return 1
    }
    if wanted engine "$@"; then
        "$build/bench/glyphary_bench" "$runs"
        python3 bench/processbench.py "$build/tests/crosscheck/glyphary_engine_dump" \
            /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc "$runs"
    fi
    for exe in "$build"/bench/*/glyphary_bench_*; do
        [ -f "$exe" ] && [ -x "$exe" ] || continue
        area=$(basename "$(dirname "$exe")")
        wanted "$area" "$@" || continue
        QT_QPA_PLATFORM=offscreen "$exe" "$runs"
    done
' _ "$GLYPHARY_TOP" "$runs" "$build" "$@"

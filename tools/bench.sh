#!/usr/bin/env bash
# Engine benchmark (by hand, not CI): a Release build without sanitizers in build-bench, then the
# medians of the engine's full inspection of NotoSansCJK-Regular.ttc and DejaVu Sans, of glyphOutline
# at changing axis values on Inter, and of the dump tool as a whole process against fc-query.
#   tools/bench.sh [RUNS]   (default 7)
set -euo pipefail
. "$(dirname "$0")/root.sh"
runs=${1:-7}
case "$runs" in '' | *[!0-9]*) echo "usage: tools/bench.sh [RUNS]" >&2; exit 2 ;; esac
glyphary_run bash -c '
    set -euo pipefail
    top=$1 runs=$2 jobs=$3
    cd "$top"
    build=build-bench
    tools/configure.sh "$build" -DCMAKE_BUILD_TYPE=Release -DGLYPHARY_SANITIZE=OFF -DGLYPHARY_FUZZ=OFF \
        -DGLYPHARY_BENCH=ON
    cmake --build "$build" -j "$jobs" --target glyphary_bench glyphary_engine_dump >/dev/null
    "$build/bench/glyphary_bench" "$runs"
    python3 bench/processbench.py "$build/tests/crosscheck/glyphary_engine_dump" \
        /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc "$runs"
' _ "$GLYPHARY_TOP" "$runs" "$(nproc)"

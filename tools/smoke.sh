#!/usr/bin/env bash
# Whole-viewer check: opens every font file under the given folders (default: the fonts of the
# build root) in the viewer through the stand-in host's code path, under AddressSanitizer and
# UndefinedBehaviorSanitizer, visits every page, selects the first, a middle and the last
# character, toggles outline points and the collapsed header, copies and exports an SVG into a
# private download folder. Prints one line per font that fails and exits non-zero on any.
#   tools/smoke.sh [DIR...]
#   GLYPHARY_BUILD    build folder (default: build, shared with tools/test.sh)
#   GLYPHARY_JOBS     fonts checked at once (default: all cores)
set -euo pipefail
. "$(dirname "$0")/root.sh"
build=${GLYPHARY_BUILD:-build}
jobs=$GLYPHARY_JOBS
glyphary_build --quiet "$build" "glyphary glyphary_smoke" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHARY_SANITIZE=ON
glyphary_run bash -c '
    set -euo pipefail
    top=$1 build=$2 jobs=$3; shift 3
    cd "$top"
    [ $# -gt 0 ] || set -- /usr/share/fonts
    plugin=$(ls "$build"/plugins/*glyphary* | head -n 1)
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export QT_QPA_PLATFORM=offscreen SMOKE_EXE="$PWD/$build/bin/glyphary_smoke" SMOKE_PLUGIN="$PWD/$plugin"
    list=$(mktemp); results=$(mktemp -d)
    trap "rm -rf \"$list\" \"$results\"" EXIT
    find "$@" -type f \( -iname "*.ttf" -o -iname "*.otf" -o -iname "*.ttc" -o -iname "*.otc" \) | sort >"$list"
    total=$(wc -l <"$list")
    [ "$total" -gt 0 ] || { echo "smoke: no font files under $*" >&2; exit 1; }
    start=$(date +%s)
    # One process per font: a crash or a sanitizer report names its font and stops nothing else.
    check() {
        local font=$1 out rc=0 line
        out=$(timeout 600 "$SMOKE_EXE" "$SMOKE_PLUGIN" "$font" 2>&1 >/dev/null) || rc=$?
        [ "$rc" -eq 0 ] && return 0
        if [ "$rc" -eq 124 ]; then
            line="timed out"
        elif echo "$out" | grep -q "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer"; then
            line=$(echo "$out" | grep -m 1 "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer")
        else
            line=$(echo "$out" | grep -v "^\[\|^QDEBUG\|^$" | tail -n 1)
            [ -n "$line" ] || line="exit code $rc"
        fi
        echo "FAIL $font: $line"
    }
    export -f check
    tr "\n" "\0" <"$list" | xargs -0 -P "$jobs" -n 1 bash -c "check \"\$0\"" >"$results/failures" || true
    failed=$(grep -c "^FAIL " "$results/failures" || true)
    sort "$results/failures"
    echo "smoke: $total fonts, $failed failed, $(( $(date +%s) - start )) s"
    [ "$failed" -eq 0 ]
' _ "$GLYPHARY_TOP" "$build" "$jobs" "$@"

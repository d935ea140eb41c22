#!/usr/bin/env bash
# Whole-viewer check: opens every font file under the given folders (default: the fonts of the
# build root) in the viewer through the stand-in host's code path, under AddressSanitizer and
# UndefinedBehaviorSanitizer, visits every page, selects the first, a middle and the last
# character, toggles outline points and the collapsed header, copies and exports an SVG into a
# private download folder. Prints one line per font that fails and exits non-zero on any.
#   tools/smoke.sh [OPTIONS] [DIR|FILE...]
# Folders and files are those of this machine; they are shown read-only inside the build root.
#   --root-fonts      also the build root's /usr/share/fonts (the default without DIR)
#   --strict          a file the viewer refuses fails too (by default a clean refusal, as a
#                     damaged font gets, passes and is counted apart)
#   --refusable DIR   a folder whose files may be refused cleanly even with --strict (damaged fonts)
#   --all-files       every file, not only *.ttf, *.otf, *.ttc and *.otc (a fuzzing corpus)
#   --budget FONT     time budget per font: 3 times FONT's time plus 2 s, FONT measured first in
#                     this run at the same load (default: 600 s a font); a font over it is timed
#                     again alone, against FONT's time alone
#   --slowest N       print the N slowest fonts (default 3)
#   GLYPHARY_BUILD    build folder (default: build, shared with tools/test.sh); the time and
#                     verdict of every font go to its smoke-results.txt
#   GLYPHARY_JOBS     fonts checked at once (default: all cores)
set -euo pipefail
. "$(dirname "$0")/root.sh"
build=${GLYPHARY_BUILD:-build}
jobs=$GLYPHARY_JOBS
strict=0 allfiles=0 rootfonts=0 budgetfont="" slowest=3
paths=() refusable=()
usage() {
    echo "usage: tools/smoke.sh [--root-fonts] [--strict] [--refusable DIR]... [--all-files] [--budget FONT]" \
        "[--slowest N] [DIR|FILE...]" >&2
    exit 2
}
while [ $# -gt 0 ]; do
    case "$1" in
        --root-fonts) rootfonts=1 ;;
        --strict) strict=1 ;;
        --all-files) allfiles=1 ;;
        --budget) [ $# -ge 2 ] || usage; budgetfont=$2; shift ;;
        --refusable) [ $# -ge 2 ] || usage; refusable+=("$2"); shift ;;
        --slowest) [ $# -ge 2 ] || usage; slowest=$2; shift ;;
        -h | --help) usage ;;
        -*) echo "smoke.sh: unknown option $1" >&2; usage ;;
        *) paths+=("$1") ;;
    esac
    shift
done
case "$slowest" in '' | *[!0-9]*) usage ;; esac
[ ${#paths[@]} -gt 0 ] || [ ${#refusable[@]} -gt 0 ] || rootfonts=1

# Each path of the machine as the checker sees it: inside the checkout it is there already; in the
# build root anything else is bound read-only under /run/glyphary-binds/N.
glyphary_where
binds="" inner=() shown=() modes=()
add_path() {
    local path=$1 mode=$2 abs
    abs=$(cd "$(dirname "$path")" && pwd)/$(basename "$path")
    case "$GLYPHARY_WHERE:$abs" in
        native:* | root:"$GLYPHARY_TOP" | root:"$GLYPHARY_TOP"/*) inner+=("$abs") ;;
        *)
            local at="/run/glyphary-binds/${#inner[@]}"
            # A file keeps its name: the suffix tells its kind.
            [ -d "$abs" ] || at+="/$(basename "$abs")"
            binds+="$abs=$at"$'\n'
            inner+=("$at") ;;
    esac
    shown+=("$abs")
    modes+=("$mode")
}
mode=s
for path in "${paths[@]}" --refusable "${refusable[@]}"; do
    if [ "$path" = --refusable ]; then
        mode=r; continue
    fi
    # A folder that is missing is an empty set: later fixture sets may not exist yet.
    if [ ! -e "$path" ]; then
        echo "smoke.sh: no such folder or file, skipped: $path" >&2
        continue
    fi
    add_path "$path" "${mode:-s}"
done
if [ -n "$budgetfont" ]; then
    [ -f "$budgetfont" ] || { echo "smoke.sh: no such font for --budget: $budgetfont" >&2; exit 2; }
    add_path "$budgetfont" s
    budgetfont=${inner[-1]}
fi
map="" args=()
for i in "${!inner[@]}"; do
    map+="${inner[$i]}=${shown[$i]}"$'\n'
    [ -n "$budgetfont" ] && [ "$i" -eq $(( ${#inner[@]} - 1 )) ] && break
    args+=("${modes[$i]}:${inner[$i]}")
done
export GLYPHARY_BINDS=$binds

glyphary_build --quiet "$build" "glyphary glyphary_smoke" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHARY_SANITIZE=ON
glyphary_run bash -c '
    set -euo pipefail
    top=$1 build=$2 jobs=$3 strict=$4 allfiles=$5 rootfonts=$6 budgetfont=$7 slowest=$8 map=$9; shift 9
    cd "$top"
    [ "$rootfonts" = 0 ] || set -- "$@" s:/usr/share/fonts
    plugin=$(ls "$build"/plugins/*glyphary* | head -n 1)
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export QT_QPA_PLATFORM=offscreen SMOKE_EXE="$PWD/$build/bin/glyphary_smoke" SMOKE_PLUGIN="$PWD/$plugin"
    work=$(mktemp -d)
    trap "rm -rf \"$work\"" EXIT
    # Fonts by the names the user gave.
    shown() {
        local line=$1 pair
        while IFS= read -r pair; do
            [ -n "$pair" ] || continue
            case "$line" in *"${pair%%=*}"*) line=${line//"${pair%%=*}"/"${pair#*=}"} ;; esac
        done <<<"$map"
        printf "%s\n" "$line"
    }
    : >"$work/list"
    # One line per file: "s PATH", or "r PATH" where a clean refusal passes.
    for arg in "$@"; do
        mode=${arg%%:*} dir=${arg#*:}
        [ "$strict" = 1 ] || mode=r
        if [ ! -e "$dir" ]; then
            echo "smoke: no such folder in the build root, skipped: $dir" >&2
        elif [ "$allfiles" = 1 ]; then
            find "$dir" -type f | sed "s|^|$mode |" >>"$work/list"
        else
            find "$dir" -type f \( -iname "*.ttf" -o -iname "*.otf" -o -iname "*.ttc" -o -iname "*.otc" \) |
                sed "s|^|$mode |" >>"$work/list"
        fi
    done
    sort -k 2 -u -o "$work/list" "$work/list"
    total=$(wc -l <"$work/list")
    [ "$total" -gt 0 ] || { echo "smoke: no font files to check" >&2; exit 1; }

    # run_one FONT LIMIT: one process per font, so a crash or a sanitizer report names its font and
    # stops nothing else. Prints "SECONDS RESULT FONT: WHY".
    run_one() {
        local mode=${1%% *} font=${1#* } limit=$2 out rc=0 line start end result=pass
        start=$(date +%s.%N)
        out=$(timeout --kill-after=10 "$limit" "$SMOKE_EXE" "$SMOKE_PLUGIN" "$font" 2>&1 >"$SMOKE_WORK/notes.$$") || rc=$?
        end=$(date +%s.%N)
        line=""
        if [ "$rc" -eq 0 ]; then
            line=$(grep -m 1 "^note: " "$SMOKE_WORK/notes.$$" || true)
            [ -z "$line" ] || result=note
        elif [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
            result=fail line="over the time budget of $limit s"
        elif echo "$out" | grep -q "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer"; then
            result=fail line=$(echo "$out" | grep -m 1 "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer")
        else
            line=$(echo "$out" | grep -v "^\[\|^QDEBUG\|^$" | tail -n 1)
            if [ "$rc" -eq 3 ] && [ "$mode" = r ]; then
                result=refused
            else
                result=fail
            fi
            [ -n "$line" ] || line="exit code $rc"
        fi
        rm -f "$SMOKE_WORK/notes.$$"
        printf "%s %s %s: %s\n" "$(awk -v a="$start" -v b="$end" "BEGIN { printf \"%.2f\", b - a }")" "$result" "$font" "$line"
    }
    export -f run_one
    export SMOKE_WORK=$work

    # budget SECONDS: the time a font may take, from the plain font time.
    budget() { awk -v t="$1" "BEGIN { printf \"%.1f\", 3 * t + 2 }"; }
    limit=600
    if [ -n "$budgetfont" ]; then
        # The plain font at the load of the run itself: as many copies at once as fonts will be.
        seq "$jobs" | xargs -P "$jobs" -I{} bash -c "run_one \"\$0\" 600" "s $budgetfont" >"$work/plain"
        if grep -qv "^[0-9.]* pass " "$work/plain"; then
            echo "smoke: the plain font failed: $(grep -v "^[0-9.]* pass " "$work/plain" | head -n 1)" >&2
            exit 1
        fi
        plain=$(sort -n "$work/plain" | tail -n 1 | cut -d " " -f 1)
        limit=$(budget "$plain")
        echo "smoke: plain font $(shown "$budgetfont") $plain s at $jobs at once; budget $limit s a font"
    fi
    start=$(date +%s)
    tr "\n" "\0" <"$work/list" | xargs -0 -P "$jobs" -I{} bash -c "run_one \"\$0\" $limit" {} >"$work/results" || true
    # A font over the budget at the full load is timed again alone, against a budget from the
    # plain font alone: a slow neighbour is no fault of the font, a hang stays one.
    retried=0
    if [ -n "$budgetfont" ] && grep -q "^[0-9.]* fail .*: over the time budget of " "$work/results"; then
        alone=$(run_one "s $budgetfont" 600 | cut -d " " -f 1)
        limit=$(budget "$alone")
        echo "smoke: plain font alone $alone s; budget $limit s a font for the fonts over the budget at load"
        grep "^[0-9.]* fail .*: over the time budget of " "$work/results" >"$work/slow"
        grep -v "^[0-9.]* fail .*: over the time budget of " "$work/results" >"$work/kept" || true
        while read -r secs result rest; do
            font=${rest%: over the time budget of *}
            mode=$(awk -v f="$font" "substr(\$0, 3) == f { print substr(\$0, 1, 1); exit }" "$work/list")
            run_one "${mode:-s} $font" "$limit" >>"$work/kept"
            retried=$(( retried + 1 ))
        done <"$work/slow"
        mv "$work/kept" "$work/results"
    fi
    cp "$work/results" "$top/$build/smoke-results.txt"
    failed=$(grep -c "^[0-9.]* fail " "$work/results" || true)
    refused=$(grep -c "^[0-9.]* refused " "$work/results" || true)
    notes=$(grep -c "^[0-9.]* note " "$work/results" || true)
    grep "^[0-9.]* refused " "$work/results" | cut -d " " -f 3- | sort | sed "s/^/REFUSED /" | while IFS= read -r l; do shown "$l"; done || true
    grep "^[0-9.]* fail " "$work/results" | cut -d " " -f 3- | sort | sed "s/^/FAIL /" | while IFS= read -r l; do shown "$l"; done || true
    grep "^[0-9.]* note " "$work/results" | cut -d " " -f 3- | sort | sed "s/^/NOTE /" | while IFS= read -r l; do shown "$l"; done || true
    if [ "$slowest" -gt 0 ]; then
        sort -rn -o "$work/sorted" "$work/results"
        head -n "$slowest" "$work/sorted" | while read -r secs result rest; do
            rest=${rest%%: *}
            shown "slowest: $secs s  ${rest%:}"
        done
    fi
    passed=$(( total - failed - refused ))
    again=""
    [ "$retried" -eq 0 ] || again=" ($retried timed again alone)"
    echo "smoke: $total fonts, $passed passed ($notes with a copy past the export bounds), $refused refused," \
        "$failed failed$again, $(( $(date +%s) - start )) s"
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
' _ "$GLYPHARY_TOP" "$build" "$jobs" "$strict" "$allfiles" "$rootfonts" "$budgetfont" "$slowest" "$map" "${args[@]}"

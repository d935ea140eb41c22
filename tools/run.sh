#!/usr/bin/env bash
# Builds the plugin and the stand-in host (in the Debian 13 build root when this machine lacks the
# toolchain) and previews a font in the stand-in host.
#   tools/run.sh [FONT] [HOST OPTIONS...]
# Without FONT it opens DejaVu Sans from the build root. With a display it shows the window;
# without one it writes a screenshot and prints its path, and the host's output goes to
# build-run/run-host.log. Host options: --dark, --dpr R, --language LANG, --tab PAGE,
# --select U+XXXX, --inspect (see glyphary_host --help).
#   GLYPHARY_BUILD    build folder (default: build-run)
#   GLYPHARY_SANITIZE ON|OFF (default: OFF)
set -euo pipefail
. "$(dirname "$0")/root.sh"
build=${GLYPHARY_BUILD:-build-run}
san=${GLYPHARY_SANITIZE:-OFF}
font=""
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    font=$1; shift
fi

mkdir -p "$GLYPHARY_TOP/$build"
# Only the checkout is visible inside the build root: a font from elsewhere is copied into the
# build folder first.
if [ -n "$font" ]; then
    [ -f "$font" ] || { echo "run.sh: no such file: $font" >&2; exit 1; }
    font=$(cd "$(dirname "$font")" && pwd)/$(basename "$font")
    case "$font" in
        "$GLYPHARY_TOP"/*) ;;
        *)
            mkdir -p "$GLYPHARY_TOP/$build/run-fonts"
            cp -f "$font" "$GLYPHARY_TOP/$build/run-fonts/"
            font="$GLYPHARY_TOP/$build/run-fonts/$(basename "$font")"
            ;;
    esac
fi

# The X authority file lies outside the root too; hand it over through the build folder.
if [ -n "${DISPLAY:-}" ]; then
    auth=${XAUTHORITY:-$HOME/.Xauthority}
    if [ -r "$auth" ]; then
        (umask 077 && cp -f "$auth" "$GLYPHARY_TOP/$build/run-xauthority")
        export XAUTHORITY="$GLYPHARY_TOP/$build/run-xauthority"
    fi
fi

cd "$GLYPHARY_TOP"
glyphary_build "$build" "glyphary glyphary_host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHARY_SANITIZE="$san"
glyphary_run bash -c '
    set -euo pipefail
    build=$1 font=$2; shift 2
    if [ -z "$font" ]; then
        font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
        [ -f "$font" ] || font=$(fc-match -f "%{file}" "DejaVu Sans")
    fi
    host="$build/bin/glyphary_host"
    if [ -n "${DISPLAY:-}" ]; then
        exec "$host" "$@" "$font"
    fi
    shot="$PWD/$build/glyphary-screenshot.png"
    if ! QT_QPA_PLATFORM=offscreen "$host" --screenshot "$shot" "$@" "$font" >"$build/run-host.log" 2>&1; then
        cat "$build/run-host.log" >&2; exit 1
    fi
    echo "$shot"
' _ "$build" "$font" "$@"

#!/usr/bin/env bash
# Sets up the toolchain when needed, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite under ctest.
#   GLYPHARY_BUILD   build folder (default: build)
#   GLYPHARY_SANITIZE ON|OFF (default: ON)
#   GLYPHARY_TARGETS  build only these targets (default: all)
#   GLYPHARY_JOBS     parallel build jobs (default: all cores)
#   extra arguments go to ctest (for example -R engine)
set -euo pipefail
. "$(dirname "$0")/root.sh"
build=${GLYPHARY_BUILD:-build}
san=${GLYPHARY_SANITIZE:-ON}
glyphary_build "$build" "${GLYPHARY_TARGETS:-all}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHARY_SANITIZE="$san"
glyphary_run bash -c '
    set -euo pipefail
    build=$1 jobs=$2; shift 2
    cd "$build" && ctest --output-on-failure -j "$jobs" "$@"
' _ "$build" "$GLYPHARY_JOBS" "$@"

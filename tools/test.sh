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
targets=${GLYPHARY_TARGETS:-all}
jobs=$GLYPHARY_JOBS
cd "$GLYPHARY_TOP"
glyphary_run bash -c '
    set -euo pipefail
    build=$1 san=$2 jobs=$3 targets=$4; shift 4
    tools/configure.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHARY_SANITIZE="$san"
    # shellcheck disable=SC2086
    cmake --build "$build" -j "$jobs" --target $targets
    cd "$build" && ctest --output-on-failure -j "$jobs" "$@"
' _ "$build" "$san" "$jobs" "$targets" "$@"

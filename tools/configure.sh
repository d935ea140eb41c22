#!/usr/bin/env bash
# Configures a build folder quietly, showing cmake's log only when it fails. Runs where the
# toolchain is (the other tools/ scripts call it through glyphary_run).
#   tools/configure.sh BUILD [CMAKE ARGS...]
set -euo pipefail
build=$1; shift
mkdir -p "$build"
if ! cmake -S "$(dirname "$0")/.." -B "$build" -G Ninja "$@" >"$build/configure.log" 2>&1; then
    cat "$build/configure.log" >&2
    exit 1
fi

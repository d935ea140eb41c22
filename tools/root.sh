#!/usr/bin/env bash
# Shared by the tools/ scripts: where the Debian 13 build root lives, how it is made and
# how a command runs inside it. Source it; do not run it.
set -euo pipefail

GLYPHARY_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
GLYPHARY_CACHE=${GLYPHARY_CACHE:-/var/cache/glyphary}
GLYPHARY_ROOT="$GLYPHARY_CACHE/trixie-root"
GLYPHARY_SUITE=trixie
# Parallel build jobs; set lower when several builds share the machine.
GLYPHARY_JOBS=${GLYPHARY_JOBS:-$(nproc)}

# Native build when this machine already has what we need.
glyphary_native_ok() {
    local probe
    probe=$(mktemp -d)
    cat >"$probe/CMakeLists.txt" <<'CM'
cmake_minimum_required(VERSION 3.16)
project(probe LANGUAGES CXX)
find_package(Qt6 6.7 REQUIRED COMPONENTS Core Gui Widgets Svg Test LinguistTools)
find_package(Freetype 2.13 REQUIRED)
CM
    if command -v ninja >/dev/null 2>&1 && cmake -S "$probe" -B "$probe/b" -G Ninja >/dev/null 2>&1 &&
        python3 -c 'import fontTools' 2>/dev/null; then
        rm -rf "$probe"; return 0
    fi
    rm -rf "$probe"; return 1
}

# The Debian mirror the host's own apt sources use (first non-security entry).
glyphary_mirror() {
    local f uri=""
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        uri=$(awk '
            /^[[:space:]]*$/ { if (u != "" && s !~ /security/ && d) { print u; exit } u=""; s=""; d=0; next }
            /^URIs:/ { u=$2 }
            /^Suites:/ { s=$0 }
            /^Types:.*deb/ { d=1 }
            END { if (u != "" && s !~ /security/ && d) print u }' "$f" | grep -i debian | head -n 1 || true)
        [ -n "$uri" ] && break
    done
    if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
        uri=$(awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' \
            /etc/apt/sources.list | head -n 1)
    fi
    [ -n "$uri" ] || { echo "root.sh: no Debian mirror found in the apt sources" >&2; return 1; }
    echo "${uri%/}"
}

glyphary_stamp() {
    { grep -v '^#' "$GLYPHARY_TOP/tools/packages.txt"; echo "suite=$GLYPHARY_SUITE"; } | sha256sum | cut -c1-16
}

# Mounts under the root left by a run that was killed before it could unmount.
glyphary_clear_stale_mounts() {
    local m
    awk -v r="$GLYPHARY_ROOT/" 'index($2, r) == 1 { print $2 }' /proc/self/mounts | sort -r | while read -r m; do
        umount -l "$m" 2>/dev/null || true
    done
}

# Creates or updates the root. Serialised by a lock; a half-made root is redone.
glyphary_ensure_root() {
    mkdir -p "$GLYPHARY_CACHE"
    exec 9>"$GLYPHARY_CACHE/root.lock"
    flock 9
    local want have=""
    want=$(glyphary_stamp)
    [ -f "$GLYPHARY_ROOT/.glyphary-stamp" ] && have=$(cat "$GLYPHARY_ROOT/.glyphary-stamp")
    if [ "$have" = "$want" ] && [ ! -e "$GLYPHARY_ROOT/.glyphary-incomplete" ]; then
        flock -u 9; return 0
    fi
    glyphary_clear_stale_mounts
    local base_ok=0
    [ -x "$GLYPHARY_ROOT/usr/bin/apt-get" ] && [ -f "$GLYPHARY_ROOT/.glyphary-base" ] && base_ok=1
    if [ "$base_ok" = 0 ]; then
        echo "root.sh: creating the Debian 13 build root in $GLYPHARY_ROOT" >&2
        if ! command -v debootstrap >/dev/null 2>&1; then
            apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
        fi
        rm -rf "$GLYPHARY_ROOT"
        mkdir -p "$GLYPHARY_ROOT"
        touch "$GLYPHARY_ROOT/.glyphary-incomplete"
        local mirror
        mirror=$(glyphary_mirror)
        debootstrap --variant=minbase "$GLYPHARY_SUITE" "$GLYPHARY_ROOT" "$mirror" >"$GLYPHARY_CACHE/debootstrap.log" 2>&1 || {
            tail -n 20 "$GLYPHARY_CACHE/debootstrap.log" >&2; return 1; }
        touch "$GLYPHARY_ROOT/.glyphary-base"
    fi
    touch "$GLYPHARY_ROOT/.glyphary-incomplete"
    echo "root.sh: installing packages into the build root" >&2
    local pkgs
    pkgs=$(grep -v '^#' "$GLYPHARY_TOP/tools/packages.txt" | xargs)
    # shellcheck disable=SC2086
    glyphary_chroot_raw sh -c "export DEBIAN_FRONTEND=noninteractive; apt-get update -qq && apt-get install -y -qq --no-install-recommends $pkgs && apt-get clean" \
        >"$GLYPHARY_CACHE/packages.log" 2>&1 || { tail -n 30 "$GLYPHARY_CACHE/packages.log" >&2; return 1; }
    echo "$want" >"$GLYPHARY_ROOT/.glyphary-stamp"
    rm -f "$GLYPHARY_ROOT/.glyphary-incomplete"
    flock -u 9
}

# The build root is made with debootstrap and entered with a mount namespace and chroot: all three
# need root. Says so in one sentence and fails instead of a raw "Permission denied" further on.
glyphary_need_root() {
    [ "$(id -u)" -eq 0 ] && return 0
    echo "$(basename "$0"): this machine lacks Qt >= 6.7 and FreeType 2.13, so this command works in the" \
        "Debian 13 build root in $GLYPHARY_ROOT, and making or entering it (debootstrap, a mount namespace," \
        "chroot) needs root: run it as root, for example with sudo." >&2
    exit 1
}

# Runs a command in the root inside a private mount namespace, so the mounts vanish with
# the process however it ends. The checkout appears at the same path inside; each line
# "FOLDER=PATH" of GLYPHARY_BINDS shows a folder (or file) of the machine read-only at PATH inside.
glyphary_chroot_raw() {
    glyphary_need_root
    unshare --mount --propagation private -- bash -s "$GLYPHARY_ROOT" "$GLYPHARY_TOP" "$PWD" "${GLYPHARY_BINDS:-}" "$@" <<'IN'
set -e
root=$1 top=$2 cwd=$3 binds=$4; shift 4
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mkdir -p "$root$top"
mount --bind "$top" "$root$top"
# The bind targets live in a private tmpfs: nothing of them stays in the root.
if [ -n "$binds" ]; then
    mkdir -p "$root/run/glyphary-binds"
    mount -t tmpfs tmpfs "$root/run/glyphary-binds"
fi
while IFS= read -r bind; do
    [ -n "$bind" ] || continue
    if [ -d "${bind%%=*}" ]; then
        mkdir -p "$root${bind#*=}"
    else
        mkdir -p "$(dirname "$root${bind#*=}")"; touch "$root${bind#*=}"
    fi
    mount --rbind "${bind%%=*}" "$root${bind#*=}"
    mount -o remount,bind,ro "$root${bind#*=}" 2>/dev/null || true
done <<<"$binds"
[ -f /etc/resolv.conf ] && cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
case "$cwd" in "$top"*) ;; *) cwd=$top ;; esac
if [ -n "${DISPLAY:-}" ] && [ -d /tmp/.X11-unix ]; then
    mkdir -p "$root/tmp/.X11-unix"; mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
fi
exec chroot "$root" /usr/bin/env -C "$cwd" HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
    LANG=C.UTF-8 ${DISPLAY:+DISPLAY=$DISPLAY} ${XAUTHORITY:+XAUTHORITY=$XAUTHORITY} ${CI:+CI=$CI} "$@"
IN
}

# Where the toolchain is (GLYPHARY_WHERE: native when the machine has the toolchain, else root); the choice
# is made once per script.
glyphary_where() {
    if [ -z "${GLYPHARY_WHERE:-}" ]; then
        GLYPHARY_WHERE=root
        if [ -z "${GLYPHARY_FORCE_ROOT:-}" ] && glyphary_native_ok; then
            GLYPHARY_WHERE=native
        fi
    fi
}

# Runs "$@" where the toolchain is.
glyphary_run() {
    glyphary_where
    if [ "$GLYPHARY_WHERE" = native ]; then
        (cd "$GLYPHARY_TOP" && "$@")
    else
        glyphary_need_root
        glyphary_ensure_root
        glyphary_chroot_raw "$@"
    fi
}

# Configures the build folder BUILD of the checkout with the given CMake arguments (Ninja; cmake's
# log shown only when it fails) and builds TARGETS there with GLYPHARY_JOBS jobs, where the toolchain
# is. With QUIET the build's log too is shown only when it fails.
#   glyphary_build [--quiet] BUILD "TARGETS" [CMAKE ARGS...]
glyphary_build() {
    local quiet=0
    if [ "${1:-}" = --quiet ]; then
        quiet=1; shift
    fi
    local build=$1 targets=$2; shift 2
    glyphary_run bash -c '
        set -euo pipefail
        top=$1 build=$2 targets=$3 jobs=$4 quiet=$5; shift 5
        cd "$top"
        mkdir -p "$build"
        if ! cmake -S . -B "$build" -G Ninja "$@" >"$build/configure.log" 2>&1; then
            cat "$build/configure.log" >&2
            exit 1
        fi
        # shellcheck disable=SC2086
        if [ "$quiet" = 0 ]; then
            cmake --build "$build" -j "$jobs" --target $targets
        elif ! cmake --build "$build" -j "$jobs" --target $targets >"$build/build.log" 2>&1; then
            tail -n 60 "$build/build.log" >&2
            exit 1
        fi
    ' _ "$GLYPHARY_TOP" "$build" "$targets" "$GLYPHARY_JOBS" "$quiet" "$@"
}

#!/usr/bin/env bash
# Installs what the build needs and builds the project (Release) into build/: the given
# targets, or everything (the program, every test and the benchmarks) when none is given.
# Idempotent: each step is skipped when its result is already in place.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KX3_BUILD_DIR:-$root/build}"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_debian_packages() {
    local missing=()
    while read -r pkg; do
        [ -z "$pkg" ] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done < <(grep -v '^#' "$root/scripts/debian-packages.txt")
    # Node.js may come from another source than Debian; keep the one present.
    if command -v npm >/dev/null 2>&1; then
        local kept=()
        for pkg in "${missing[@]}"; do
            case "$pkg" in nodejs|npm) ;; *) kept+=("$pkg") ;; esac
        done
        missing=("${kept[@]+"${kept[@]}"}")
    fi
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing Debian packages: ${missing[*]}"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

install_npm_packages() {
    local dir="$root/kx3UiKit/assets"
    [ -f "$dir/package-lock.json" ] || return 0
    if [ ! -f "$dir/node_modules/.package-lock.json" ] ||
        [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
        (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund)
    fi
}

configure_and_build() {
    if [ ! -f "$build_dir/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
    fi
    local targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]+"${targets[@]}"}"
}

install_debian_packages
install_npm_packages
configure_and_build "$@"

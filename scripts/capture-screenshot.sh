#!/usr/bin/env bash
# Saves the order screen with the demo order as docs/screenshot.png (or the file given):
# starts the program under Xvfb and sends it the demo order as a terminal would.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KX3_BUILD_DIR:-$root/build}"
output="$(realpath -m "${1:-$root/docs/screenshot.png}")"

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    "$root/scripts/setup.sh"
fi
cmake --build "$build_dir" --target appkx3App kx3_capture_demo
mkdir -p "$(dirname "$output")"
env QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1920x1080x24" "$build_dir/tests/app/e2e/kx3_capture_demo" "$output"
echo "Saved $output"

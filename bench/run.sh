#!/usr/bin/env bash
# Builds the project (Release) and runs the benchmark under Xvfb; arguments go to kx3bench.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=xcb TZ=UTC LANG=C.UTF-8
exec xvfb-run -a -s "-screen 0 1920x1080x24" "${KX3_BUILD_DIR:-$root/build}/bench/kx3bench" "$@"

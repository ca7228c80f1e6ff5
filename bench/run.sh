#!/usr/bin/env bash
# Builds the project (Release) and runs both benchmarks under Xvfb: the order screen's, then the
# UI kit's. Arguments go to the order screen's benchmark; KX3_KIT_BENCH_ARGS to the kit's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=xcb TZ=UTC LANG=C.UTF-8 QT_QUICK_CONTROLS_STYLE=Basic
build="${KX3_BUILD_DIR:-$root/build}"
xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/kx3bench" "$@"
# shellcheck disable=SC2086
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/kx3kitbench" ${KX3_KIT_BENCH_ARGS:-}

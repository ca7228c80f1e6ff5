#!/usr/bin/env bash
# Installs, builds and starts the order screen; arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Builds only the program; ./test.sh builds the tests and benchmarks.
"$root/scripts/setup.sh" appkx3App
exec "${KX3_BUILD_DIR:-$root/build}/kx3App/appkx3App" "$@"

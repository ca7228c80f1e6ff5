#!/usr/bin/env bash
# Runs the message handler's fuzzer for a bounded time on a copy of the committed seeds.
# Usage: run.sh <fuzzer executable> [seconds]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fuzzer="$1"
seconds="${2:-30}"
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$here"/seeds/* "$corpus"/
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# A finding leaves its input beside the fuzzer, for reproduction with: <fuzzer> <file>.
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=16384 -rss_limit_mb=4096 \
    -dict="$here/messages.dict" -artifact_prefix="$(dirname "$fuzzer")/" -print_final_stats=1 \
    "$corpus"

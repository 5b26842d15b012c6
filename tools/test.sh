#!/usr/bin/env bash
# Builds and runs every test. Usage: tools/test.sh [debug|release|asan] (debug by default).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"

tools/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
    ctest --preset "$preset" -j "$(nproc)"

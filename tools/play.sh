#!/usr/bin/env bash
# Builds the game and runs its main job. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quimbly
if [ $# -eq 0 ]; then
    set -- --fast --seconds 10
fi
exec build/release/app/quimbly "$@"

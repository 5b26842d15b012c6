#!/usr/bin/env bash
# Builds the game and runs its main job: the autoplayer over every shipped level, from a fresh
# install. Extra arguments go to the game instead.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quimbly quimbly_assets
if [ $# -eq 0 ]; then
    run=build/release/autoplay
    rm -rf "$run/data"
    mkdir -p "$run"
    set -- autoplay --all --data-dir "$run/data" --report "$run/report.jsonl" --log "$run/log.txt"
fi
exec build/release/app/quimbly "$@"

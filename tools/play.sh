#!/usr/bin/env bash
# Builds the game and runs its main job: the autoplayer over every shipped level, from a fresh
# install, then its tour of every mode through the scene's own controls. Extra arguments go to
# the game instead.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quimbly quimbly_assets
if [ $# -gt 0 ]; then
    exec build/release/app/quimbly "$@"
fi
run=build/release/autoplay
rm -rf "$run/data" "$run/tour"
mkdir -p "$run"
build/release/app/quimbly autoplay --all --data-dir "$run/data" --report "$run/report.jsonl" \
    --log "$run/log.txt"
exec build/release/app/quimbly autoplay --tour --data-dir "$run/tour" \
    --report "$run/tour-report.jsonl" --log "$run/tour-log.txt"

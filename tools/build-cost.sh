#!/usr/bin/env bash
# Prints the costliest build steps and targets from ninja's logs, so a change that makes the
# build slow is seen at once.
# Usage: tools/build-cost.sh [-n COUNT] [BUILD_DIR ...]   (default: every tree under build/)
# A step's cost is its wall time in its last run; a target's cost is the sum of its steps.
set -euo pipefail
cd "$(dirname "$0")/.."

count=10
if [ "${1:-}" = "-n" ]; then
    count="$2"
    shift 2
fi
if [ $# -eq 0 ]; then
    set -- build/*/
fi

for dir in "$@"; do
    log="${dir%/}/.ninja_log"
    if [ ! -f "$log" ]; then
        echo "$dir: no .ninja_log (build it first)" >&2
        continue
    fi
    # The log keeps every run; the last entry of an output is the one that counts.
    awk -F'\t' -v count="$count" -v tree="${dir%/}" '
        /^#/ { next }
        { seconds[$4] = ($2 - $1) / 1000 }
        END {
            for (output in seconds) {
                target = output
                if (match(output, /CMakeFiles\/[^\/]+\.dir\//))
                    target = substr(output, RSTART + 11, RLENGTH - 16)
                else
                    target = "link " output
                byTarget[target] += seconds[output]
                steps[target]++
                total += seconds[output]
            }
            printf "== %s: %.0f s of build steps\n", tree, total
            printf "-- costliest steps\n"
            for (output in seconds) printf "%8.1f s  %s\n", seconds[output], output | "sort -rn | head -n " count
            close("sort -rn | head -n " count)
            printf "-- costliest targets\n"
            for (target in byTarget)
                printf "%8.1f s  %4d steps  %s\n", byTarget[target], steps[target], target | "sort -rn | head -n " count
            close("sort -rn | head -n " count)
        }' "$log"
done

#!/usr/bin/env bash
# Runs every benchmark program of the build.
set -euo pipefail
bin=$1
for b in "$bin"/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" "${@:2}"
done

#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed number of inputs, with
# its dictionary (fuzz/<target>.dict) when there is one. An input that fails
# is written beside the target (crash-*, leak-*).
#   scripts/run-fuzzers.sh BUILD_DIR [RUNS]
set -euo pipefail
dir=$1
runs=${2:-200000}
sources=$(cd "$(dirname "$0")/../fuzz" && pwd)
found=0
for f in "$dir"/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    found=1
    name=$(basename "$f")
    options=(-runs="$runs" -seed=1 -max_len=4096 -artifact_prefix="$dir/fuzz/")
    [ -f "$sources/$name.dict" ] && options+=(-dict="$sources/$name.dict")
    echo "fuzz: $name, $runs inputs"
    "$f" "${options[@]}" >"$f.log" 2>&1 || { tail -50 "$f.log"; exit 1; }
    tail -1 "$f.log"
done
[ $found -eq 1 ] || { echo "fuzz: no targets in $dir/fuzz"; exit 1; }

#!/usr/bin/env bash
# Shows that two builds play a long random game alike: the same trace, state dump and last
# screen, byte for byte. Usage: bench/same_replay.sh BEFORE_BUILD AFTER_BUILD [EVENTS] [SEED]
# (each BUILD a build folder holding runenpfad-replay; the script and the pictures come from AFTER).
set -euo pipefail
before=$1 after=$2 events=${3:-100000} seed=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$after/bench/random-game-script" "$seed" "$events" > "$work/game.txt"
for build in before after; do
  folder=${!build}
  mkdir "$work/$build"
  code=0
  "$folder/runenpfad-replay" --dir "$work/$build" --pictures "$after" --trace "$work/$build.trace" \
    --state "$work/$build.state" --shot "$work/$build.png" "$work/game.txt" || code=$?
  echo "$build: exit $code, $(wc -l < "$work/$build.trace") trace lines"
done
cmp "$work/before.trace" "$work/after.trace"
cmp "$work/before.state" "$work/after.state"
cmp "$work/before.png" "$work/after.png"
echo "trace ($(wc -c < "$work/after.trace") bytes), state dump and screen are the same"

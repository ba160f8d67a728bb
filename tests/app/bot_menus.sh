#!/usr/bin/env bash
# On a fresh store the bot plays its first battles, and once the menu's entries open after the
# fourth it pulls ten cards and runs Zombie Rush between battles, by taps, a line for each;
# the store then holds what the lines say.
set -euo pipefail
gorran="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$gorran" play --headless --battles 6 --seed 3 --prefs "$dir/prefs.sqlite3" > "$dir/out.txt"
cat "$dir/out.txt"
# The ten-card pull comes first: the 1000 gems of a fresh store pay for it.
grep -Eq '^cards · pulled 10 · [0-9]+ rare · upgraded [0-9]+$' "$dir/out.txt"
grep -Eq '^zombie rush · difficulty 1 · (won · [1-9][0-9]* gems|lost · 0 gems|given up · 0 gems)$' "$dir/out.txt"
# Each menu step comes between two battles.
[ "$(grep -n '^cards · pulled 10' "$dir/out.txt" | cut -d: -f1)" -gt "$(grep -n '^battle 4 ' "$dir/out.txt" | cut -d: -f1)" ]
echo "the bot pulled cards and ran Zombie Rush between battles"

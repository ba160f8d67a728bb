#!/usr/bin/env bash
# Two headless runs of the bot under one seed, each on a fresh store, print the same transcript
# and write the same events file; the bot also watches ads and answers consent on the way.
set -euo pipefail
gorran="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
for run in 1 2; do
  "$gorran" play --headless --autopilot --battles 2 --seed 5 --prefs "$dir/prefs$run.sqlite3" \
    --events "$dir/events$run.jsonl" > "$dir/out$run.txt"
  # The wall-time line is the only one that may differ.
  grep -v '^simulated ' "$dir/out$run.txt" > "$dir/transcript$run.txt"
done
cat "$dir/transcript1.txt"
diff "$dir/transcript1.txt" "$dir/transcript2.txt"
cmp "$dir/events1.jsonl" "$dir/events2.jsonl"
grep -q '^consent · region EEA · form accepted · ads start at ' "$dir/transcript1.txt"
grep -q '^ads · rewarded [0-9]* asked' "$dir/transcript1.txt"
grep -q '"kind":"sent","name":"app_open"' "$dir/events1.jsonl"
echo "same transcript and events under one seed"

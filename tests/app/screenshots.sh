#!/usr/bin/env bash
# scripts/screenshots renders its whole set into the folder it is given: one PNG per picture,
# each a real picture of the screen's size, and the same pictures when run again.
#   screenshots.sh SCRIPT GORRAN [once]
# With "once" the set is rendered a single time: a sanitizer build checks that every picture is
# made soundly, and leaves the check of repeated runs to the optimised build, where it is fast.
set -euo pipefail
script="$1"
gorran="$2"
runs="${3:-twice}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
GORRAN="$gorran" bash "$script" "$dir/a" > "$dir/listed.txt"
expected="battle-early battle-late battle-timeline-2 battle-armies upgrades cards shop spin zombie-rush zombie-rush-fight zombie-rush-ranged zombie-rush-siege runner endcard"
for name in $expected; do
  file="$dir/a/$name.png"
  grep -qx "$file" "$dir/listed.txt" || { echo "not listed: $file"; exit 1; }
  [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "not a PNG: $file"; exit 1; }
  # Width and height from the header: the portrait screen, or the end card's.
  size="$(od -An -tu4 --endian=big -j16 -N8 "$file" | tr -s ' ')"
  [ "$size" = " 1080 1920" ] || { echo "$name is$size"; exit 1; }
done
[ "$(ls "$dir/a" | wc -l)" -eq "$(echo $expected | wc -w)" ] || { ls "$dir/a"; exit 1; }
if [ "$runs" = once ]; then
  echo "every picture rendered"
  exit 0
fi
GORRAN="$gorran" bash "$script" "$dir/b" > /dev/null
for name in $expected; do cmp "$dir/a/$name.png" "$dir/b/$name.png"; done
echo "every picture rendered, twice the same"

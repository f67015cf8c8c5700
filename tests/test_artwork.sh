#!/usr/bin/env bash
# The pictures in resources/ are what tools/artwork draws: builds the artwork program,
# redraws everything into a scratch folder and compares each file with the committed one,
# byte for byte, both ways. A picture changed on purpose is redrawn with
#   build/tools/artwork/artwork resources
# and committed.
#   test_artwork.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
bin=$1
src=$2

cmake --build "$bin" --target artwork >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The artwork program is a tool: leaks at its exit are no concern of this check.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$bin/tools/artwork/artwork" "$work" >/dev/null

failed=0
drawn=0
while IFS= read -r f; do
  drawn=$((drawn + 1))
  if [ ! -f "$src/resources/$f" ]; then
    echo "drawn but not committed: resources/$f"
    failed=1
  elif ! cmp -s "$work/$f" "$src/resources/$f"; then
    echo "differs from its drawing: resources/$f"
    failed=1
  fi
done < <(cd "$work" && find . -type f | sed 's|^\./||' | sort)

# Every committed picture of the folders the artwork program fills comes from a drawing.
for folder in illustrations illustrations@2x pictures pictures@2x pictures@3x icons; do
  [ -d "$src/resources/$folder" ] || continue
  while IFS= read -r f; do
    if [ ! -f "$work/$f" ]; then
      echo "committed but not drawn: resources/$f"
      failed=1
    fi
  done < <(cd "$src/resources" && find "$folder" -type f | sort)
done

if [ "$failed" -ne 0 ]; then
  echo "redraw with: build/tools/artwork/artwork resources"
  exit 1
fi
echo "$drawn files drawn, each the same as in resources/"

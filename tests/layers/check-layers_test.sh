#!/usr/bin/env bash
# The layer check finds what it is there to find: on a small tree of its own, every include of
# a folder a file's row does not name (quoted or angled, in code and tests), a file whose
# folder has no row, and a link line that names a library twice; and nothing on a clean tree.
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() {  # expect NAME STATUS EXPECTED_OUTPUT -- COMMAND...
    local name=$1 status=$2 expected=$3; shift 4
    local out rc
    out=$("$@" 2>&1); rc=$?
    if [[ $rc != "$status" || $out != "$expected" ]]; then
        printf 'FAIL %s: exit %s (expected %s)\n--- got\n%s\n--- expected\n%s\n' "$name" "$rc" "$status" "$out" "$expected"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

tree=$work/src
mkdir -p "$tree"/{engine,battle,screens,tests/battle,tests/misc}
cat > "$tree/layers.txt" <<'T'
# a comment
engine:
battle:       engine
screens:      battle engine
tests/battle: battle engine
T
printf '#include <vector>\n#include "nlohmann/json.hpp"\n#include "engine/Core.h"\n#include "battle/Unit.h"\n' > "$tree/battle/Unit.cpp"
printf '#pragma once\n#include "battle/Unit.h"\n// #include "screens/Menu.h" is only a comment\n' > "$tree/screens/Menu.h"
printf '#include "tests/battle/Helper.h"\n#include "battle/Unit.h"\n' > "$tree/tests/battle/Ok_test.cpp"

expect clean-tree 0 "" -- bash "$check" includes "$tree" "$tree/layers.txt"

printf '#include "battle/Unit.h"\n\n#include "screens/Menu.h"\n' > "$tree/battle/Referee.cpp"
printf '#pragma once\n  #  include <battle/Unit.h>\n' > "$tree/engine/Core.h"
printf '#include "screens/Menu.h"\n' > "$tree/tests/battle/Menu_test.cpp"
printf '#include "engine/Core.h"\n' > "$tree/tests/misc/Stray.cpp"
expect upward-includes 1 "battle/Referee.cpp:3: battle may not include screens/Menu.h (battle may depend on: engine)
engine/Core.h:2: engine may not include battle/Unit.h (engine may depend on: nothing)
tests/battle/Menu_test.cpp:1: tests/battle may not include screens/Menu.h (tests/battle may depend on: battle engine)
tests/misc/Stray.cpp:1: the folder tests/misc has no row in the layer table, so it may include nothing of engine/
4 include(s) against the layer table $tree/layers.txt" -- \
    bash "$check" includes "$tree" "$tree/layers.txt"

cat > "$work/build.ninja" <<'N'
build app/game: CXX_EXECUTABLE_LINKER__game main.o
  LINK_LIBRARIES = battle/libbattle.a  engine/libengine.a  /usr/lib/libz.so  -lm
build tests/t: CXX_EXECUTABLE_LINKER__t t.o
  LINK_LIBRARIES = battle/libbattle.a  engine/libengine.a  battle/libbattle.a  engine/libengine.a  -pthread  -pthread
N
expect repeated-link 1 "tests/t: the link line names more than once: battle/libbattle.a engine/libengine.a" -- \
    bash "$check" links "$work/build.ninja"
sed -i '$d' "$work/build.ninja"
expect unique-links 0 "" -- bash "$check" links "$work/build.ninja"

exit $((failures > 0))

#!/usr/bin/env bash
# The layer check finds what it is there to find: on a small tree of its own, every include of
# a folder a file's row does not name (quoted or angled, in code and tests, written with `..`
# or not), a file whose folder has no row, a helper that reaches past the areas that use it,
# every header an object's compiler read past what its target stands on, and a link line that
# names a library twice; and nothing on a clean tree.
#
#   check-layers_test.sh CHECK [NINJA [CXX]]    (without ninja the build's records go untested)
set -uo pipefail
check=$1
ninja=${2:-$(command -v ninja || true)}
cxx=${3:-c++}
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
cp -r "$tree" "$work/resolved"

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

# A quoted include is looked for beside the including file first: battle/screens/Local.h is
# the battle's own, and a `..` that stays inside the rows is judged by where it lands.
mkdir -p "$work/resolved/battle/screens"
printf '#pragma once\n' > "$work/resolved/battle/screens/Local.h"
printf '#include "screens/Local.h"\n' > "$work/resolved/battle/Local.cpp"
printf '#include "../battle/Unit.h"\n#include "../../engine/Core.h"\n' > "$work/resolved/screens/Back.cpp"
expect resolved-includes 0 "" -- bash "$check" includes "$work/resolved" "$work/resolved/layers.txt"

printf '#include "../screens/Menu.h"\n' > "$work/resolved/battle/Relative.cpp"
printf '#include "../../screens/Menu.h"\n' > "$work/resolved/battle/screens/Deeper.h"
expect relative-include 1 "battle/Relative.cpp:1: battle may not include screens/Menu.h (written \"../screens/Menu.h\") (battle may depend on: engine)
battle/screens/Deeper.h:1: battle may not include screens/Menu.h (written \"../../screens/Menu.h\") (battle may depend on: engine)
2 include(s) against the layer table $work/resolved/layers.txt" -- \
    bash "$check" includes "$work/resolved" "$work/resolved/layers.txt"

# The helpers every area uses stand on the engine; the one that builds menus has a row of its
# own, which only the areas that stand on menus name.
help=$work/helpers
mkdir -p "$help"/{engine,battle,screens,tests/support,tests/engine,tests/screens}
cat > "$help/layers.txt" <<'T'
engine:
battle:        engine
screens:       battle engine
tests/support: engine
tests/support/Menus.h: screens battle engine tests/support
tests/engine:  engine tests/support
tests/screens: screens battle engine tests/support/Menus.h tests/support
T
printf '#pragma once\n' > "$help/engine/Core.h"
printf '#pragma once\n#include "engine/Core.h"\n' > "$help/battle/Unit.h"
printf '#pragma once\n#include "battle/Unit.h"\n' > "$help/screens/Menu.h"
printf '#include "battle/Unit.h"\n' > "$help/battle/Unit.cpp"
printf '#include "screens/Menu.h"\n' > "$help/screens/Menu.cpp"
printf '#pragma once\n#include "engine/Core.h"\n' > "$help/tests/support/World.h"
printf '#pragma once\n#include "screens/Menu.h"\n#include "tests/support/World.h"\n' > "$help/tests/support/Menus.h"
printf '#include "tests/support/World.h"\n' > "$help/tests/engine/Core_test.cpp"
printf '#include "tests/support/Menus.h"\n' > "$help/tests/screens/Menu_test.cpp"
expect helpers-clean 0 "" -- bash "$check" includes "$help" "$help/layers.txt"

cp -r "$help" "$work/reach"
printf '#include "tests/support/Menus.h"\n' > "$work/reach/tests/engine/Menu_test.cpp"
printf '#pragma once\n#include "screens/Menu.h"\n' > "$work/reach/tests/support/Menu.h"
expect helper-reaches-up 1 "tests/engine/Menu_test.cpp:1: tests/engine may not include tests/support/Menus.h (tests/engine may depend on: engine tests/support)
tests/support/Menu.h:2: tests/support may not include screens/Menu.h (tests/support may depend on: engine)
2 include(s) against the layer table $work/reach/layers.txt" -- \
    bash "$check" includes "$work/reach" "$work/reach/layers.txt"

# What the compiler read: each tree's .cpp files preprocessed by a Ninja build that keeps the
# compiler's dependency records, one object per source in the folder of its own target.
build_tree() {  # build_tree TREE: builds TREE/out, quiet unless it fails
    local tree=$1 f obj
    mkdir -p "$tree/out"
    {
        printf 'rule cxx\n  command = %s -I%s -MD -MF $out.d -E $in -o $out\n  depfile = $out.d\n  deps = gcc\n' "$cxx" "$tree"
        while IFS= read -r f; do
            obj="$(dirname "$f")/CMakeFiles/t.dir/$(basename "$f").o"
            printf 'build %s: cxx %s/%s\n' "$obj" "$tree" "$f"
        done < <(cd "$tree" && find . -name '*.cpp' | sed 's|^\./||' | LC_ALL=C sort)
    } > "$tree/out/build.ninja"
    "$ninja" -C "$tree/out" > "$tree/out/log" 2>&1 || { cat "$tree/out/log"; return 1; }
}

if [[ -z $ninja ]] || ! command -v "$cxx" > /dev/null; then
    echo "skip the compiler's records: no ninja or no $cxx"
else
    mkdir -p "$help/out"
    printf 'rule cxx\n  command = %s -E $in -o $out\n  deps = gcc\n  depfile = $out.d\nbuild battle/CMakeFiles/t.dir/Unit.cpp.o: cxx %s\n' \
        "$cxx" "$help/battle/Unit.cpp" > "$help/out/build.ninja"
    expect records-before-any-build 2 "check-layers: no object of $(cd "$help/out" && pwd -P) has the compiler's dependency record (build first)" -- \
        env NINJA="$ninja" bash "$check" deps "$help" "$help/out" "$help/layers.txt"
    build_tree "$help"
    expect records-clean 0 "" -- env NINJA="$ninja" bash "$check" deps "$help" "$help/out" "$help/layers.txt"

    build_tree "$work/reach"
    expect records-helper-reaches-up 1 "tests/engine/Menu_test.cpp: the compiler read tests/support/Menus.h, of tests/support/Menus.h, which tests/engine does not stand on (tests/engine stands on: engine tests/support)
tests/engine/Menu_test.cpp: the compiler read screens/Menu.h, of screens, which tests/engine does not stand on (tests/engine stands on: engine tests/support)
tests/engine/Menu_test.cpp: the compiler read battle/Unit.h, of battle, which tests/engine does not stand on (tests/engine stands on: engine tests/support)
3 header(s) read past the layer table $work/reach/layers.txt" -- \
        env NINJA="$ninja" bash "$check" deps "$work/reach" "$work/reach/out" "$work/reach/layers.txt"

    # An include the text does not show (a macro) or that is written with `..`: the records
    # still name the header.
    cp -r "$help" "$work/hidden"
    rm -rf "$work/hidden/out"
    printf '#define MENU "screens/Menu.h"\n#include MENU\n' > "$work/hidden/battle/Hidden.cpp"
    printf '#include "../screens/Menu.h"\n' > "$work/hidden/battle/Relative.cpp"
    build_tree "$work/hidden"
    expect hidden-include-text 0 "" -- bash "$check" includes "$work/hidden/battle" "$work/hidden/layers.txt"
    expect records-hidden-includes 1 "battle/Hidden.cpp: the compiler read screens/Menu.h, of screens, which battle does not stand on (battle stands on: engine)
battle/Relative.cpp: the compiler read screens/Menu.h, of screens, which battle does not stand on (battle stands on: engine)
2 header(s) read past the layer table $work/hidden/layers.txt" -- \
        env NINJA="$ninja" bash "$check" deps "$work/hidden" "$work/hidden/out" "$work/hidden/layers.txt"
fi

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

#!/usr/bin/env bash
# Holds the code to the layer table (cmake/layers.txt). Exits 1 and names each fault.
#
#   check-layers.sh includes SOURCE_DIR [TABLE]
#       every #include "folder/..." in a .h or .cpp must name the file's own folder or one its
#       row lists; a file below tests/<area> belongs to the row tests/<area>. Includes of
#       anything that is not a row (the standard library, packages) are not the table's concern.
#   check-layers.sh links BUILD_NINJA
#       no link line of the build names the same library twice.
set -euo pipefail

usage() {
    echo "usage: check-layers.sh includes SOURCE_DIR [TABLE] | links BUILD_NINJA" >&2
    exit 2
}

check_includes() {
    local src=$1 table=${2:-$1/cmake/layers.txt}
    [[ -d $src && -f $table ]] || { echo "check-layers: no source folder $src or table $table" >&2; exit 2; }
    cd "$src"
    local rows=() row
    while IFS= read -r row; do rows+=("$row"); done < <(awk -F: '/^[a-z]/ { print $1 }' "$table")
    # The rows' folders; all of tests/, so that a test area without a row is found too.
    local folders=()
    for row in "${rows[@]}"; do
        [[ $row == tests/* ]] && row=tests
        [[ -d $row && ! " ${folders[*]} " =~ " $row " ]] && folders+=("$row")
    done
    ((${#folders[@]})) || exit 0
    # file:line:text of every include of a path with a folder in it, in file and line order,
    # then judged against the table.
    { grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][A-Za-z0-9_]+/' "${folders[@]}" || true; } |
        LC_ALL=C sort -t: -k1,1 -k2,2n |
        awk -v table="$table" '
        function layer(path,   p, n) {
            n = split(path, p, "/")
            if (p[1] == "tests" && n > 2) return "tests/" p[2]
            return p[1]
        }
        BEGIN {
            while ((getline line < table) > 0) {
                if (line !~ /^[a-z]/) continue
                name = line; sub(/:.*/, "", name)
                deps = line; sub(/^[^:]*:/, "", deps)
                known[name] = 1
                allowed[name] = " " deps " "
                gsub(/[ \t]+/, " ", allowed[name])
            }
            faults = 0
        }
        {
            file = $0; sub(/:.*/, "", file)
            rest = substr($0, length(file) + 2)
            lineno = rest; sub(/:.*/, "", lineno)
            text = substr(rest, length(lineno) + 2)
            header = text
            sub(/^[^"<]*["<]/, "", header); sub(/[">].*$/, "", header)
            to = layer(header)
            if (!(to in known)) next
            from = layer(file)
            if (from == to) next
            if (!(from in known)) {
                printf "%s:%s: the folder %s has no row in the layer table, so it may include nothing of %s/\n", file, lineno, from, to
                faults++
                next
            }
            if (index(allowed[from], " " to " ") == 0) {
                deps = allowed[from]; gsub(/^ +| +$/, "", deps)
                printf "%s:%s: %s may not include %s (%s may depend on: %s)\n", file, lineno, from, header, from, (deps == "" ? "nothing" : deps)
                faults++
            }
        }
        END {
            if (faults) { printf "%d include(s) against the layer table %s\n", faults, table; exit 1 }
        }'
}

check_links() {
    local ninja=$1
    [[ -f $ninja ]] || { echo "check-layers: no build file $ninja (build first)" >&2; exit 2; }
    awk '
        /^build / { target = $2; sub(/:$/, "", target) }
        /^  LINK_LIBRARIES = / {
            n = split($0, item, " ")
            delete seen
            twice = ""
            for (i = 3; i <= n; i++) {
                if (item[i] !~ /\.(a|so)(\.[0-9.]+)?$/ && item[i] !~ /^-l/) continue
                if (seen[item[i]]++ == 1) twice = twice " " item[i]
            }
            if (twice != "") { printf "%s: the link line names more than once:%s\n", target, twice; faults++ }
        }
        END { if (faults) exit 1 }' "$ninja"
}

case ${1:-} in
    includes) shift; (($# >= 1)) || usage; check_includes "$@" ;;
    links) shift; (($# == 1)) || usage; check_links "$1" ;;
    *) usage ;;
esac

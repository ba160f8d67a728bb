#!/usr/bin/env bash
# Holds the code to the layer table (cmake/layers.txt). Exits 1 and names each fault.
#
# A file belongs to the longest row that names it or a folder above it (a row may name one
# header, so that a helper which reaches higher than its folder's row is judged on its own);
# failing that, to tests/<area> below tests/ and to its top folder elsewhere.
#
#   check-layers.sh includes SOURCE_DIR [TABLE]
#       every #include of a path with a folder in it, in a .h or .cpp, resolved the way the
#       compiler does (beside the including file first for a quoted name, `..` followed), must
#       reach the file's own row or one its row names. Includes of anything that is not a row
#       (the standard library, packages) are not the table's concern.
#   check-layers.sh deps SOURCE_DIR BUILD_DIR [TABLE]
#       what the compiler read for every object of a Ninja build (`ninja -t deps`; $NINJA, or
#       ninja on the PATH) must lie within what the object's target may stand on: its row and
#       everything the rows it names stand on. This sees every header however it was reached
#       (through a macro, an include path, a helper of another row).
#   check-layers.sh links BUILD_NINJA
#       no link line of the build names the same library twice.
set -euo pipefail

usage() {
    echo "usage: check-layers.sh includes SOURCE_DIR [TABLE] | deps SOURCE_DIR BUILD_DIR [TABLE] | links BUILD_NINJA" >&2
    exit 2
}

# The awk functions both checks share: the table's rows (known, allowed, reach) read from
# the file `table`, the row a path belongs to, and a path with its `.` and `..` resolved.
read -r -d '' LAYER_AWK <<'AWK' || true
function read_table(table,   line, name, deps, d, n, i, r) {
    order = 0
    while ((getline line < table) > 0) {
        if (line !~ /^[a-z]/) continue
        name = line; sub(/:.*/, "", name)
        deps = line; sub(/^[^:]*:/, "", deps)
        gsub(/[ \t]+/, " ", deps); gsub(/^ +| +$/, "", deps)
        known[name] = 1
        allowed[name] = " " deps " "
        # What the row stands on: the rows it names and what they stand on. The table is
        # bottom up, so every row it names has been read.
        r = " "
        n = split(deps, d, " ")
        for (i = 1; i <= n; i++) r = r d[i] reach[d[i]]
        reach[name] = dedup(r)
    }
    close(table)
}
function dedup(list,   w, n, i, seen, out) {
    n = split(list, w, " ")
    out = " "
    for (i = 1; i <= n; i++) if (!(w[i] in seen)) { seen[w[i]] = 1; out = out w[i] " " }
    return out
}
function layer(path,   up, p, n) {
    for (up = path; up != ""; ) {
        if (up in known) return up
        if (up !~ /\//) break
        sub(/\/[^\/]*$/, "", up)
    }
    n = split(path, p, "/")
    if (p[1] == "tests" && n > 2) return "tests/" p[2]
    return p[1]
}
function normalize(path,   part, n, i, out, k) {
    n = split(path, part, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (part[i] == "" && i > 1 || part[i] == ".") continue
        if (part[i] == ".." && k > 0 && out[k] != ".." && out[k] != "") { k--; continue }
        out[++k] = part[i]
    }
    path = ""
    for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
}
AWK

check_includes() {
    local src=$1 table=${2:-$1/cmake/layers.txt}
    [[ -d $src && -f $table ]] || { echo "check-layers: no source folder $src or table $table" >&2; exit 2; }
    table=$(cd "$(dirname "$table")" && pwd)/$(basename "$table")
    cd "$src"
    local rows=() row
    while IFS= read -r row; do rows+=("$row"); done < <(awk -F: '/^[a-z]/ { print $1 }' "$table")
    # The rows' top folders; all of tests/, so that a test area without a row is found too.
    local folders=()
    for row in "${rows[@]}"; do
        row=${row%%/*}
        [[ -d $row && ! " ${folders[*]} " =~ " $row " ]] && folders+=("$row")
    done
    ((${#folders[@]})) || exit 0
    # Every file there, so that an include is resolved to the file the compiler opens; then
    # file:line:text of every include of a path with a folder in it, in file and line order.
    { find "${folders[@]}" -type f | sed 's/^/F:/'
      { grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
          '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*/' "${folders[@]}" || true; } |
          LC_ALL=C sort -t: -k1,1 -k2,2n
    } | awk -v table="$table" "$LAYER_AWK"'
        BEGIN { read_table(table); faults = 0 }
        /^F:/ { exists[substr($0, 3)] = 1; next }
        {
            file = $0; sub(/:.*/, "", file)
            rest = substr($0, length(file) + 2)
            lineno = rest; sub(/:.*/, "", lineno)
            text = substr(rest, length(lineno) + 2)
            spelled = text
            sub(/^[^"<]*["<]/, "", spelled); sub(/[">].*$/, "", spelled)
            # A quoted name is looked for beside the including file first, then from the
            # source folder; an angled one only from the source folder.
            header = ""
            if (text ~ /include[[:space:]]*"/) {
                dir = file; sub(/\/[^\/]*$/, "", dir)
                beside = normalize(dir "/" spelled)
                if (beside in exists) header = beside
            }
            if (header == "") header = normalize(spelled)
            to = layer(header)
            if (!(to in known)) next
            from = layer(file)
            if (from == to) next
            shown = header (header == spelled ? "" : " (written \"" spelled "\")")
            if (!(from in known)) {
                printf "%s:%s: the folder %s has no row in the layer table, so it may include nothing of %s/\n", file, lineno, from, to
                faults++
                next
            }
            if (index(allowed[from], " " to " ") == 0) {
                deps = allowed[from]; gsub(/^ +| +$/, "", deps)
                printf "%s:%s: %s may not include %s (%s may depend on: %s)\n", file, lineno, from, shown, from, (deps == "" ? "nothing" : deps)
                faults++
            }
        }
        END {
            if (faults) { printf "%d include(s) against the layer table %s\n", faults, table; exit 1 }
        }'
}

check_deps() {
    local src=$1 build=$2 table=${3:-$1/cmake/layers.txt}
    [[ -d $src && -f $table ]] || { echo "check-layers: no source folder $src or table $table" >&2; exit 2; }
    [[ -f $build/build.ninja ]] || { echo "check-layers: no Ninja build in $build (configure first)" >&2; exit 2; }
    src=$(cd "$src" && pwd -P)
    build=$(cd "$build" && pwd -P)
    table=$(cd "$(dirname "$table")" && pwd -P)/$(basename "$table")
    local ninja=${NINJA:-ninja} deps faults status=0
    deps=$("$ninja" -C "$build" -t deps) || { echo "check-layers: $ninja -t deps failed in $build" >&2; exit 2; }
    # The objects the build still makes (the record keeps those of removed sources a while),
    # then each object's record: "OBJECT: #deps N, ..." and one indented path a line. The
    # records come in the order the objects were built, so the faults are sorted by source.
    faults=$({ awk '/^build [^:]*\.o:/ { o = $2; sub(/:$/, "", o); print "O:" o }' "$build/build.ninja"
      printf '%s\n' "$deps"
    } | awk -v table="$table" -v src="$src" -v build="$build" "$LAYER_AWK"'
        function judge_from(object,   dir) {
            # The target a CMake object belongs to is defined in the folder above its
            # CMakeFiles/; an object elsewhere is judged by its source, the first path read.
            dir = object
            if (dir ~ /(^|\/)CMakeFiles\//) {
                sub(/(^|\/)CMakeFiles\/.*$/, "", dir)
                if (dir != "" && layer(dir) in known) return layer(dir)
            }
            return ""
        }
        function relative(path) {
            if (path !~ /^\//) path = build "/" path
            path = normalize(path)
            if (index(path, src "/") != 1) return ""
            path = substr(path, length(src) + 2)
            # What the build writes is not the table'"'"'s concern.
            if (index(src "/" path, build "/") == 1) return ""
            return path
        }
        BEGIN { read_table(table); faults = 0 }
        /^O:/ { live[substr($0, 3)] = 1; next }
        /^[^ ]/ {
            object = $1; sub(/:$/, "", object)
            judged = object in live
            from = judged ? judge_from(object) : ""
            first = 1
            source = ""
            next
        }
        /^ / {
            if (!judged) next
            path = $0; sub(/^ +/, "", path)
            rel = relative(path)
            if (first) {
                first = 0
                source = rel == "" ? object : rel
                if (from == "" && rel != "") from = layer(rel)
                if (!(from in known)) judged = 0
                objects += judged
                next
            }
            if (rel == "") next
            to = layer(rel)
            if (!(to in known) || to == from || index(reach[from], " " to " ")) next
            if ((source SUBSEP to) in told) next
            told[source, to] = 1
            stands = reach[from]; gsub(/^ +| +$/, "", stands)
            printf "%s: the compiler read %s, of %s, which %s does not stand on (%s stands on: %s)\n", source, rel, to, from, from, (stands == "" ? "nothing" : stands)
        }
        # A build that compiled nothing yet would pass for the wrong reason.
        END { if (!objects) exit 3 }' | LC_ALL=C sort -s -t: -k1,1) || status=$?
    if ((status == 3)); then
        echo "check-layers: no object of $build has the compiler's dependency record (build first)" >&2
        exit 2
    fi
    ((status == 0)) || exit "$status"
    [[ -z $faults ]] && return 0
    printf '%s\n' "$faults"
    printf '%d header(s) read past the layer table %s\n' "$(printf '%s\n' "$faults" | wc -l)" "$table"
    exit 1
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
    deps) shift; (($# >= 2)) || usage; check_deps "$@" ;;
    links) shift; (($# == 1)) || usage; check_links "$1" ;;
    *) usage ;;
esac

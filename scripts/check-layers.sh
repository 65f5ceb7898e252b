#!/usr/bin/env bash
# Lists the includes that point up the layer order (docs/architecture.md,
# "Layers") and fails when there is one. Every quoted include of a tracked
# C++ file is resolved to the tracked file it names (the includer's own
# folder first, then any tracked path ending in the name); the folder of each
# side gives its layer. A folder may include its own files and folders of a
# lower layer; folders of the same layer never include each other (one
# component never includes another). Tests, benchmarks, fuzz targets and the
# test support may reach across (fixtures made with a stand-in, say).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' '*.c' |
    grep -E '^(shared|raster|viewers|components|companions|programs|qvcomposer|samples|desktop)/' |
    grep -v -E '(^|/)(tests|bench|fuzz)/|^shared/testing/')
echo "== layers: ${#sources[@]} files"

git ls-files -- '*.h' '*.hpp' '*.hh' '*.inc' |
    awk -v sources="$(printf '%s\n' "${sources[@]}")" '
# Layer of a folder; qvcomposer has an order of its own below the programs.
function unit(path,    p, n) {
    n = split(path, p, "/")
    if (p[1] == "qvcomposer") {
        if (p[2] == "app" && (p[3] == "main.cpp" || p[3] ~ /^(QvcomposerApp|FrameExtensions)\.cpp$/ ||
                              p[3] == "QvcomposerApp.h"))
            return "qvcomposer/app (start-up)"
        return n > 2 ? "qvcomposer/" p[2] : "qvcomposer"
    }
    # Generators run at build time (the promotion content) count as programs.
    if (p[1] == "components" && p[3] == "content" && n > 3) return p[1] "/" p[2] "/content"
    return n > 2 ? p[1] "/" p[2] : p[1]
}
function rank(u) {
    if (u in fixed) return fixed[u]
    if (u ~ /\/content$/) return 12
    if (u ~ /^(components|companions|viewers)\//) return 11
    if (u ~ /^(programs|samples|desktop)\//) return 12
    return -1
}
# Within qvcomposer, a folder may include lower ones only.
function inner(u) {
    return (u in composer) ? composer[u] : -1
}
function dirname(path) {
    sub(/\/[^\/]*$/, "", path)
    return path
}
function basename(path) {
    sub(/^.*\//, "", path)
    return path
}
BEGIN {
    nf = split("shared/platform 1 shared/interfaces 2 shared/platformui 3 shared/imaging 4 " \
          "shared/web 4 shared/bitmapwindow 5 shared/model 5 shared/labelcsv 6 shared/merge 6 " \
          "raster/rastercommon 7 raster/qvrasterkit 8 raster/qvlzwcodec 9 raster/qvtagcodec 9 " \
          "viewers/slideshow 10", f, " ")
    for (i = 1; i < nf; i += 2) fixed[f[i]] = f[i + 1]
    nf = split("qvcomposer/commands 1 qvcomposer/app 2 qvcomposer/pictures 3 qvcomposer/catalogue 4 " \
          "qvcomposer/view 4 qvcomposer/frame 5 qvcomposer/editing 6 qvcomposer/output 7 " \
          "qvcomposer/addresslabels 8 qvcomposer/tools 9", f, " ")
    for (i = 1; i < nf; i += 2) composer[f[i]] = f[i + 1]
    composer["qvcomposer/app (start-up)"] = 10
    # Known exception: the output feature owns the print step and installs the
    # address labels into it.
    allowed["qvcomposer/output/OutputExtension.cpp qvcomposer/addresslabels/AddressLabelsExtension.h"] = 1
}
{ tracked[$0] = 1; byName[basename($0)] = byName[basename($0)] "\n" $0 }
END {
    n = split(sources, files, "\n")
    for (i = 1; i <= n; i++) {
        file = files[i]
        if (file == "" || file in tracked) continue
        tracked[file] = 1
        byName[basename(file)] = byName[basename(file)] "\n" file
    }
    found = 0
    for (i = 1; i <= n; i++) {
        file = files[i]
        if (file == "") continue
        from = unit(file)
        line = 0
        while ((getline text < file) > 0) {
            line++
            if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
            name = text
            sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", name)
            sub(/".*$/, "", name)
            target = ""
            if ((dirname(file) "/" name) in tracked) {
                target = dirname(file) "/" name
            } else {
                m = split(byName[basename(name)], c, "\n")
                hits = 0
                for (j = 2; j <= m; j++) {
                    if (c[j] != name && substr(c[j], length(c[j]) - length(name)) != "/" name) continue
                    if (unit(c[j]) == from) { hits = 1; target = c[j]; break }
                    hits++
                    target = c[j]
                }
                if (hits > 1) {
                    printf "%s:%d: \"%s\" names several files of other folders\n", file, line, name
                    found++
                    continue
                }
            }
            if (target == "") continue  # generated, or outside the tree
            if ((file " " target) in allowed) continue
            to = unit(target)
            if (to == from) continue
            if (from ~ /^qvcomposer/ && to ~ /^qvcomposer/) {
                if (inner(from) < 0 || inner(to) < 0) {
                    printf "%s:%d: %s or %s has no place in qvcomposer'"'"'s order\n", file, line, from, to
                    found++
                } else if (inner(to) >= inner(from)) {
                    printf "%s:%d: includes %s (%s: not below %s)\n", file, line, target, to, from
                    found++
                }
                continue
            }
            rf = (from ~ /^qvcomposer/) ? 12 : rank(from)
            rt = (to ~ /^qvcomposer/) ? 12 : rank(to)
            if (rf < 0 || rt < 0) {
                printf "%s:%d: %s or %s has no layer (scripts/check-layers.sh)\n", file, line, from, to
                found++
            } else if (rt >= rf) {
                printf "%s:%d: includes %s (%s: not below %s)\n", file, line, target, to, from
                found++
            }
        }
        close(file)
    }
    if (found > 0) {
        printf "== layers: %d includes point up or across the layer order\n", found
        exit 1
    }
}'

#!/bin/sh
# Checks that includes point down the layers: each zhost/ folder includes only
# the folders below it (base, core, viewport, ui, script, serve, app, in that
# order), no host folder and no host/ header includes a plug-in, the layer
# includes nothing of the host and the solver nothing of the rest of lensfit
# or of anything else above it. Prints every include that points up and
# exits 1 when there is one.
#
#   scripts/check-layers.sh [source folder]
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2

folders=""
for f in zhost host winlayer lensfit/solver; do [ -d "$f" ] && folders="$folders $f"; done
[ -n "$folders" ] || exit 0

# "file:line:path" for every quoted include, then one pass that knows the
# rules.
grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' $folders \
    --include='*.h' --include='*.cpp' --include='*.c' |
    sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]+"/:/; s/"$//' |
    awk -F: '
    BEGIN {
        n = split("base core viewport ui script serve app", order, " ")
        for (i = 1; i <= n; ++i) rank[order[i]] = i
        bad = 0
    }
    function report(why) { print $1 ": " $2 ": includes " $3 why; bad = 1 }
    {
        file = $1; path = $3
        plugin = path ~ /^(lensfit|dropkit|resources)\//
        if (file ~ /^zhost\//) {
            split(file, f, "/"); own = f[2]
            if (path ~ /^zhost\//) {
                split(path, p, "/"); other = p[2]
                if ((other in rank) && (own in rank) && rank[other] > rank[own]) report(", above zhost/" own)
            } else if (plugin) report("; the host knows no plug-in")
        } else if (file ~ /^host\//) {
            if (plugin || path ~ /^zhost\//) report(", which host/ must not see")
        } else if (file ~ /^winlayer\//) {
            if (plugin || path ~ /^(zhost|host)\//) report(", which winlayer/ must not see")
        } else if (file ~ /^lensfit\/solver\//) {
            if (path ~ /^(zhost|winlayer|dropkit|resources)\// || path ~ /^lensfit\/[^\/]*$/)
                report(", which lensfit/solver/ must not see")
        }
    }
    END { exit bad }'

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

host_order="base core viewport ui script serve app"
# rank <folder> prints the folder's place in host_order.
rank() {
    i=0
    for f in $host_order; do
        [ "$f" = "$1" ] && { echo $i; return; }
        i=$((i + 1))
    done
    echo -1
}

# includes <folder> lists "file:included path" for every quoted include.
includes() {
    [ -d "$1" ] || return 0
    grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$1" --include='*.h' --include='*.cpp' --include='*.c' |
        sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]+"/:/; s/"$//'
}

for folder in $host_order; do
    own=$(rank "$folder")
    includes "zhost/$folder" | while IFS=: read -r file line path; do
        case "$path" in
        zhost/*)
            other=${path#zhost/}
            other=${other%%/*}
            r=$(rank "$other")
            if [ "$r" -gt "$own" ]; then echo "$file: $line: includes $path, above zhost/$folder"; fi
            ;;
        lensfit/* | dropkit/* | resources/*) echo "$file: $line: includes $path; the host knows no plug-in" ;;
        esac
    done
done >/tmp/check-layers.$$

for pair in "host:zhost/ lensfit/ dropkit/ resources/" "winlayer:host/ zhost/ lensfit/ dropkit/ resources/" \
    "lensfit/solver:zhost/ winlayer/ dropkit/ resources/ lensfit/[a-z_]*\\.h"; do
    folder=${pair%%:*}
    banned=${pair#*:}
    includes "$folder" | while IFS=: read -r file line path; do
        for b in $banned; do
            if echo "$path" | grep -qE "^$b"; then echo "$file: $line: includes $path, which $folder/ must not see"; fi
        done
    done
done >>/tmp/check-layers.$$

status=0
if [ -s /tmp/check-layers.$$ ]; then
    cat /tmp/check-layers.$$
    status=1
fi
rm -f /tmp/check-layers.$$
exit $status

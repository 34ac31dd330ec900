#!/usr/bin/env bash
# Builds the browser's large-tree set by hand (never in CI): 100 folders of
# 1000 small images each (100 000 files, 64 x 48 to 160 x 120, JPEG, PNG,
# BMP and GIF in turn), cut from the project's chessboard photographs.
#
#   bench/thumbnails/make_small_set.sh [folder] [folders] [files a folder]
#
# Then: build/bin/thumbnail_bench --browser-only <folder> (cold, then warm).
set -euo pipefail

out=${1:-/tmp/smallset}
folders=${2:-100}
per=${3:-1000}
here=$(cd "$(dirname "$0")/../.." && pwd)
sources=("$here"/examples/chessboard/*.jpg)

rm -rf "$out"
mkdir -p "$out/.seeds"
# 40 distinct small pictures: crops of the photographs at a few sizes.
sizes=(64x48 96x72 128x96 160x120)
exts=(jpg png bmp gif)
for ((n = 0; n < 40; n++)); do
    gm convert "${sources[$((n % ${#sources[@]}))]}" -crop 320x240+$((n * 7 % 300))+$((n * 5 % 220)) +page \
        -resize "${sizes[$((n / 4 % 4))]}!" "$out/.seeds/s$n.${exts[$((n % 4))]}"
done
seeds=("$out"/.seeds/*)
for ((d = 0; d < folders; d++)); do
    dir=$(printf '%s/f%03d' "$out" $d)
    mkdir -p "$dir"
    for ((i = 0; i < per; i++)); do
        seed=${seeds[$(((d * per + i) % ${#seeds[@]}))]}
        cp "$seed" "$dir/$(printf 'img%05d' $i).${seed##*.}"
    done
done
rm -rf "$out/.seeds"
echo "$((folders * per)) images in $out"

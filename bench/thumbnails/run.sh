#!/usr/bin/env bash
# The browser's thumbnails against GraphicsMagick and vipsthumbnail, run by
# hand (never in CI):
#
#   bench/thumbnails/run.sh [image set] [one core] [four cores] [build folder]
#
# Defaults: /work/thumbset, core 3, cores 4-7, build. Pick cores that look
# idle (top, per core). Each contender is one process pinned with taskset to
# the same cores, the contenders take turns (browser, GraphicsMagick,
# vipsthumbnail, then again), three repetitions; the figures are files/s
# over the wall time of each process (for the browser: the worker from a
# cold cache) and each process's peak memory (/usr/bin/time). First on the
# whole set and on each format's files alone with one core and every
# contender single-threaded, then on the whole set with four cores, each
# contender using its own threads. Per-format sets are hard links in the
# scratch folder, so the image set and the scratch folder must share a file
# system.
set -euo pipefail

set_dir=$(realpath "${1:-/work/thumbset}")
one=${2:-3}
four=${3:-4-7}
build=$(realpath "${4:-build}")
scratch=${BENCH_SCRATCH:-/tmp/thumbnail_run}
bench="$build/bin/thumbnail_bench"
reps=3
[ -x "$bench" ] || { echo "no $bench: build first" >&2; exit 2; }

rm -rf "$scratch"
mkdir -p "$scratch/sets" "$scratch/out"
formats="jpg png bmp tga gif tif"
for f in $formats; do
    mkdir -p "$scratch/sets/$f"
    (cd "$set_dir" && find . -type f -name "*.$f" -print0 | sort -z |
        while IFS= read -r -d '' p; do
            mkdir -p "$scratch/sets/$f/$(dirname "$p")"
            ln "$p" "$scratch/sets/$f/$p"
        done)
done
ln -s "$set_dir" "$scratch/sets/all"

# One run of one contender: prints "<files> <seconds> <peak MB>".
run_one() {
    local who=$1 cores=$2 threads=$3 folder=$4
    local files out=$scratch/out/$who
    rm -rf "$out"
    mkdir -p "$out"
    files=$(cd "$folder/" && find -L . -type f \( -name "*.jpg" -o -name "*.png" -o -name "*.bmp" -o -name "*.tga" \
        -o -name "*.gif" -o -name "*.tif" \) | sort)
    local count
    count=$(printf '%s\n' "$files" | wc -l)
    case $who in
        browser)
            local line
            line=$(/usr/bin/time -f "%M" -o "$scratch/time" taskset -c "$cores" "$bench" --browser-only "$folder" \
                "$out/browser" | tail -1)
            # images, tree, cold worker, warm tree, warm worker, peak
            read -r _ n _ cold _ _ _ <<<"$line"
            echo "$n $cold $(($(cat "$scratch/time") / 1024))"
            ;;
        gm)
            local start end
            start=$(date +%s.%N)
            (cd "$folder/" && printf '%s\n' "$files" | tr '\n' '\0' |
                OMP_NUM_THREADS=$threads /usr/bin/time -f "%M" -o "$scratch/time" xargs -0 \
                    taskset -c "$cores" gm mogrify -output-directory "$out" -create-directories -format bmp \
                    -size 64x64 -thumbnail '32x32!')
            end=$(date +%s.%N)
            echo "$count $(echo "$end - $start" | bc) $(($(cat "$scratch/time") / 1024))"
            ;;
        vips)
            local start end
            start=$(date +%s.%N)
            (cd "$folder/" && printf '%s\n' "$files" | tr '\n' '\0' |
                VIPS_CONCURRENCY=$threads /usr/bin/time -f "%M" -o "$scratch/time" xargs -0 \
                    taskset -c "$cores" vipsthumbnail -s '32x32!' -o "$out/%s.bmp" >/dev/null 2>&1 || true)
            end=$(date +%s.%N)
            echo "$count $(echo "$end - $start" | bc) $(($(cat "$scratch/time") / 1024))"
            ;;
    esac
}

# Runs every contender reps times, interleaved; prints per contender the
# median and best files/s and the largest peak memory.
compare() {
    local label=$1 cores=$2 threads=$3 folder=$4
    declare -A rates peaks
    for rep in $(seq $reps); do
        for who in browser gm vips; do
            read -r n secs mb < <(run_one "$who" "$cores" "$threads" "$folder")
            rates[$who]+="$(echo "scale=2; $n / $secs" | bc) "
            peaks[$who]+="$mb "
        done
    done
    for who in browser gm vips; do
        local sorted median best peak
        sorted=$(tr ' ' '\n' <<<"${rates[$who]}" | grep . | sort -n)
        median=$(sed -n 2p <<<"$sorted")
        best=$(tail -1 <<<"$sorted")
        peak=$(tr ' ' '\n' <<<"${peaks[$who]}" | grep . | sort -n | tail -1)
        printf '%-8s %-8s median %8s files/s  best %8s files/s  peak %5s MB\n' "$label" "$who" "$median" "$best" \
            "$peak"
    done
}

# BENCH_PARTS="four" runs the four-core part alone; BENCH_SETS="all bmp"
# runs only those sets in the one-core part.
for part in ${BENCH_PARTS:-one four}; do
    if [ "$part" = one ]; then
        echo "# one core ($one), single-threaded; $reps interleaved runs each"
        for f in ${BENCH_SETS:-all $formats}; do compare "$f" "$one" 1 "$scratch/sets/$f"; done
    else
        echo "# four cores ($four), each contender's own threads"
        compare all "$four" 4 "$scratch/sets/all"
    fi
done

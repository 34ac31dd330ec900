#!/bin/sh
# Two hosts fill one cache folder at the same time: each shows every image
# with its picture, and the cache holds each image's own picture once.
#   shared_cache.sh <zhost> <plug-in folder> <script> <shared_cache_tree> <drive folder> <count>
zhost=$1 plugins=$2 script=$3 tool=$4 drive=$5 count=$6
"$tool" make "$drive" "$count" || { echo "cannot make the drive"; exit 1; }
export ZT_DRIVE_C="$drive"
"$zhost" --plugins "$plugins" --script "$script" >"$drive/first.out" 2>&1 &
first=$!
"$zhost" --plugins "$plugins" --script "$script" >"$drive/second.out" 2>&1 &
second=$!
wait $first
firstStatus=$?
wait $second
secondStatus=$?
status=0
for run in first second; do
  eval runStatus=\$${run}Status
  out="$drive/$run.out"
  shown=$(grep -c '^  \. t[0-9]*\.\(bmp\|png\) image=' "$out")
  # 0 is the question mark, 2 the hourglass of a picture not yet made.
  unmade=$(grep -c 'image=[02],' "$out")
  if [ "$runStatus" -ne 0 ] || [ "$shown" -ne "$count" ] || [ "$unmade" -ne 0 ]; then
    echo "$run host: status $runStatus, $shown of $count images shown, $unmade without a picture"
    cat "$out"
    status=1
  fi
done
"$tool" check "$drive" "$count" || status=1
exit $status

#!/bin/sh
# Pipes named like the files the host and the plug-ins read from outside: a
# viewport background, a picture in a browsed folder, a thumbnail cache file,
# a scene, the browser's settings and a script. None may block (each run is
# cut off by timeout and fails as hung); each is refused with a message that
# names it, or passed over.
#   ZHOST=<program> PLUGINS=<folder> EXAMPLES=<examples folder> pipes_test.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
drive=$scratch/C
mkdir -p "$drive/pics" "$drive/zentrax/settings"
cp "$EXAMPLES/chessboard/left01.jpg" "$drive/pics/"
mkfifo "$drive/pics/still-copying.png" "$scratch/picture.png" "$scratch/scene.ztx" "$scratch/script.zs"
settings=$drive/zentrax/settings/dropkit.ini
printf '[UI]\nUse Thumbnails=1\n[Object Directories]\nCount=1\nDIR_0=C:\\pics\n' > "$settings"

# run <name> <wanted status> <pattern the output must match> <script text>
run() {
  name=$1 want=$2 pattern=$3
  printf '%s\n' "$4" > "$scratch/$name.zs"
  out=$(ZT_DRIVE_C=$drive timeout 30 "$ZHOST" --plugins "$PLUGINS" --script "$scratch/$name.zs" 2>&1 </dev/null)
  status=$?
  if [ "$status" -eq 124 ]; then
    printf 'FAIL %s: hung\n%s\n' "$name" "$out"
    failed=1
  elif [ "$status" -ne "$want" ] || ! printf '%s\n' "$out" | grep -Eq -- "$pattern"; then
    printf 'FAIL %s: status %s (wanted %s), pattern "%s"\n%s\n' "$name" "$status" "$want" "$pattern" "$out"
    failed=1
  fi
}

run background 0 'done' "expect-error \"$scratch/picture.png: is not a file\" viewport-background active $scratch/picture.png
echo done"

run scene 0 'done' "expect-error \"$scratch/scene.ztx: is not a regular file\" open $scratch/scene.ztx
expect-error \"$scratch/scene.ztx: is not a regular file\" merge $scratch/scene.ztx
echo done"

run file-print 0 'done' "expect-error \"cannot read $scratch/picture.png: is not a regular file\" file-print $scratch/picture.png
echo done"

run include 1 "$scratch/script.zs: is not a regular file" "include $scratch/script.zs"

out=$(timeout 30 "$ZHOST" --plugins "$PLUGINS" --script "$scratch/script.zs" 2>&1 </dev/null)
status=$?
if [ "$status" -ne 2 ] || ! printf '%s\n' "$out" | grep -q "$scratch/script.zs: is not a regular file"; then
  printf 'FAIL script: status %s (wanted 2)\n%s\n' "$status" "$out"
  failed=1
fi

# The pipe in the browsed folder gets the question mark; the panel closes,
# which waits for the worker.
browse="create-pick Drag
wait-threads
tree-print \"Object List\" 1261
create-leave
echo closed"
run browse 0 'still-copying.png image=0,0' "$browse"
run browse-closed 0 '^closed$' "$browse"

# The cache file of left01.jpg made a pipe (the other pipe gone): the
# thumbnail is made again and the pipe replaced by a cache file.
rm "$drive/pics/still-copying.png"
cache=$drive/zentrax/cache/dropkit/cache
entry=$(ls "$cache"/*.bmp 2>/dev/null | head -n 1)
if [ -z "$entry" ]; then
  printf 'FAIL cache: no cache file was made in %s\n' "$cache"
  failed=1
else
  rm "$entry" && mkfifo "$entry"
  run cache 0 'left01.jpg image=5,5' "$browse"
  [ -f "$entry" ] || { printf 'FAIL cache: %s is still not a regular file\n' "$entry"; failed=1; }
fi

# The settings file a pipe: read as no settings (the panel still opens and
# closes), and Configure cannot replace it through the pipe.
rm "$settings" && mkfifo "$settings"
run settings 0 '^closed$' "$browse"
[ -p "$settings" ] || { printf 'FAIL settings: the pipe was replaced\n'; failed=1; }
exit $failed

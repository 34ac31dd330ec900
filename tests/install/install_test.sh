#!/bin/sh
# A plug-in author's path: install the built tree, build the example
# plug-in of examples/plugin (a utility with a resource script, and a helper
# object) against it with find_package(Zentrax) and the installed resource
# compiler, and run it in the installed zhost, which finds its own plug-ins
# by itself.
#   install_test.sh <build folder> <source folder>
set -eu
build=$1 source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
[ -x "$scratch/prefix/bin/zrc" ] || { echo "the resource compiler is not installed"; exit 1; }
# The example is copied first: an author's folder lies outside this tree.
cp -r "$source/examples/plugin" "$scratch/example"
cmake -S "$scratch/example" -B "$scratch/build" -DCMAKE_PREFIX_PATH="$scratch/prefix" >/dev/null
cmake --build "$scratch/build" >/dev/null
# Nothing but the entry points and the resource table leaves the plug-in.
plugin="$scratch/build/scenecount.dlu"
exports=$(nm -D --defined-only "$plugin" | awk '{print $3}' | sort | tr '\n' ' ')
[ "$exports" = "DllMain LibClassDesc LibDescription LibNumberClasses LibVersion ZtResourceTable " ] || {
  echo "scenecount.dlu exports: $exports"
  exit 1
}
mkdir -p "$scratch/out"
for script in scene_count.zs marker.zs; do
  ZT_EXAMPLE_PLUGIN="$plugin" ZT_OUT="$scratch/out" \
    "$scratch/prefix/bin/zhost" --script "$scratch/example/$script"
done
# A change to the resource script rebuilds the table.
sed -i 's/Not counted yet/Nothing counted/' "$scratch/example/scene_count.rc"
cmake --build "$scratch/build" >/dev/null
printf 'load-plugin %s\nutility-open "Scene Count"\nexpect "Nothing counted" control-print "Scene Count" 1003 text\n' \
  "$plugin" >"$scratch/rebuilt.zs"
"$scratch/prefix/bin/zhost" --script "$scratch/rebuilt.zs"
# The installed program found the installed plug-ins without --plugins.
echo plugins | "$scratch/prefix/bin/zhost" | grep -q "lensfit.dlu"

#!/bin/sh
# A plug-in author's path: install the built tree, build the example
# plug-in of examples/plugin against it with find_package(Zentrax), and run
# it in the installed zhost, which finds its own plug-ins by itself.
#   install_test.sh <build folder> <source folder>
set -eu
build=$1 source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
cmake -S "$source/examples/plugin" -B "$scratch/marker" -DCMAKE_PREFIX_PATH="$scratch/prefix" >/dev/null
cmake --build "$scratch/marker" >/dev/null
# Nothing but the entry points leaves the plug-in.
exports=$(nm -D --defined-only "$scratch/marker/marker.dlo" | awk '{print $3}' | sort | tr '\n' ' ')
[ "$exports" = "DllMain LibClassDesc LibDescription LibNumberClasses LibVersion " ] || {
  echo "marker.dlo exports: $exports"
  exit 1
}
ZT_MARKER="$scratch/marker/marker.dlo" ZT_OUT="$scratch/out" \
  "$scratch/prefix/bin/zhost" --script "$source/examples/plugin/marker.zs"
# The installed program found the installed plug-ins without --plugins.
echo plugins | "$scratch/prefix/bin/zhost" | grep -q "lensfit.dlu"

#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine (run as root), builds the
# project in build/, and then runs either the main job or every test.
#
#   scripts/setup.sh main    # build and run the camera match of a photograph
#   scripts/setup.sh test    # build and run every test
set -euo pipefail

mode=${1:-main}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZT_BUILD_DIR:-$root/build}

packages=(build-essential cmake g++ clang clang-format libgtest-dev libgmock-dev googletest libbenchmark-dev
          libpng-dev libjpeg-dev libgif-dev libtiff-dev libgraphicsmagick1-dev libfreetype-dev fonts-dejavu-core
          nlohmann-json3-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

cmake -S "$root" -B "$build" ${ZT_CMAKE_ARGS:-}
cmake --build "$build" -j"$(nproc)"

case "$mode" in
  main)
    mkdir -p "$build/out"
    ZT_EXAMPLES="$root/examples" ZT_OUT="$build/out" \
      "$build/bin/zhost" --plugins "$build/plugins" --script "$root/examples/chessboard/camera_match.zs"
    ;;
  test)
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" ${ZT_CTEST_ARGS:-}
    ;;
  *)
    echo "usage: $0 main|test" >&2
    exit 2
    ;;
esac

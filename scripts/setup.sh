#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine (run as root), builds the
# project in build/, and then runs either the main job or every test.
#
#   scripts/setup.sh main    # build what the main job needs and run the
#                            # camera match of a photograph
#   scripts/setup.sh test    # build everything and run every test
#
# ZT_JOBS sets the number of parallel build and test jobs (default: every
# core); ZT_BUILD_DIR the build folder, ZT_CMAKE_ARGS more configure
# arguments and ZT_CTEST_ARGS more test arguments.
set -euo pipefail

usage() {
  echo "usage: $0 main|test" >&2
  exit 2
}
(($# <= 1)) || usage
mode=${1:-main}
case "$mode" in
  main | test) ;;
  *) usage ;;
esac
jobs=${ZT_JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "$0: ZT_JOBS must be a whole number of 1 or more, not \"$jobs\"" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZT_BUILD_DIR:-$root/build}

packages=(build-essential cmake g++ clang clang-format libgtest-dev libgmock-dev googletest libbenchmark-dev
          libpng-dev libjpeg-dev libgif-dev libtiff-dev libgraphicsmagick1-dev libfreetype-dev fonts-dejavu-core
          libexif-dev imagemagick graphicsmagick libjpeg-turbo-progs libvips-tools nlohmann-json3-dev libcli11-dev libcpp-httplib-dev libmicrohttpd-dev pkg-config chromium libedit-dev libzstd-dev)
# The browser tests run on node and npm: the machine's own when it has them.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

# playwright-core for the browser tests, at the version package-lock.json
# pins (it drives Debian's chromium; it downloads no browser of its own).
if [[ $mode == test && ! -f "$root/tests/web/node_modules/.package-lock.json" ]] ||
   [[ $mode == test && "$root/tests/web/package-lock.json" -nt "$root/tests/web/node_modules/.package-lock.json" ]]; then
  (cd "$root/tests/web" && npm ci --no-audit --no-fund)
fi

cmake -S "$root" -B "$build" ${ZT_CMAKE_ARGS:-}

case "$mode" in
  main)
    cmake --build "$build" -j"$jobs" --target zhost lensfit dropkit
    mkdir -p "$build/out"
    ZT_EXAMPLES="$root/examples" ZT_OUT="$build/out" \
      "$build/bin/zhost" --plugins "$build/plugins" --script "$root/examples/chessboard/camera_match.zs"
    ZT_EXAMPLES="$root/examples" ZT_OUT="$build/out" \
      "$build/bin/zhost" --plugins "$build/plugins" --script "$root/examples/browser/drag_and_drop.zs"
    ;;
  test)
    cmake --build "$build" -j"$jobs"
    ctest --test-dir "$build" --output-on-failure -j"$jobs" ${ZT_CTEST_ARGS:-}
    ;;
esac

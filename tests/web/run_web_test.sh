#!/bin/sh
# Runs one browser test with node's test runner; exit 77 (skipped) when
# node, the installed npm packages or a chromium are missing.
dir=$(dirname "$0")
node=${ZT_NODE:-node}
if ! command -v "$node" >/dev/null 2>&1 || [ "$node" = "ZT_NODE-NOTFOUND" ]; then
  echo "skipped: no node"; exit 77
fi
if [ ! -d "$dir/node_modules/playwright-core" ]; then
  echo "skipped: run npm ci in $dir (scripts/setup.sh does)"; exit 77
fi
if [ -z "${ZT_CHROMIUM:-}" ] && ! command -v chromium >/dev/null 2>&1; then
  echo "skipped: no chromium"; exit 77
fi
mkdir -p "$ZT_OUT"
exec "$node" --test "$1"

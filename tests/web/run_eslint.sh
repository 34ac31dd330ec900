#!/bin/sh
# Lints the page's script and the browser tests with eslint from the tree's
# npm packages; exit 77 (skipped) when node or the packages are missing.
dir=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$dir/../.." && pwd)
node=${ZT_NODE:-node}
if ! command -v "$node" >/dev/null 2>&1 || [ "$node" = "ZT_NODE-NOTFOUND" ]; then
  echo "skipped: no node"; exit 77
fi
if [ ! -f "$dir/node_modules/eslint/bin/eslint.js" ]; then
  echo "skipped: run npm ci in $dir (scripts/setup.sh does)"; exit 77
fi
cd "$root" || exit 1
exec "$node" "$dir/node_modules/eslint/bin/eslint.js" --max-warnings 0 \
  -c tests/web/eslint.config.js tests/web zhost/serve/page

#!/usr/bin/env bash
# The docs check: every ```zs block of README.md and docs/*.md runs. The
# blocks of one page run in order as one script (so a page shows its own
# set-up), on a fresh host with the built plug-ins, ZT_EXAMPLES and ZT_OUT
# set as for the script tests and ZT_EXAMPLE_PLUGIN naming the example
# plug-in of examples/plugin built in this tree. A block marked ```zs-later is an example
# that cannot run as the page stands (not built yet, or a set-up the page
# does not show): it is listed, not run.
#
#   scripts/check-docs.sh [<build folder>]     (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
zhost=$build/bin/zhost
[ -x "$zhost" ] || { echo "check-docs: $zhost is missing; build first" >&2; exit 2; }
work=$build/docs-check
rm -rf "$work"
mkdir -p "$work/out"

failed=0
for page in "$root/README.md" "$root"/docs/*.md; do
  name=$(basename "$page" .md)
  script=$work/$name.zs
  # Blank lines stand in for the rest of the page, so that a failure's
  # line number is the line in the page.
  awk -v later="$work/$name.later" '
    /^```zs-later *$/ { inside = 2; print ""; next }
    /^```zs *$/       { inside = 1; print ""; next }
    /^```/            { inside = 0; print ""; next }
    inside == 1       { print; next }
    inside == 2       { print FILENAME ":" FNR ": " $0 > later }
                      { print "" }' "$page" > "$script"
  if [ -f "$work/$name.later" ]; then
    echo "check-docs: not yet runnable, in $(basename "$page"):"
    sed 's/^/  /' "$work/$name.later"
  fi
  grep -q '[^[:space:]]' "$script" || continue
  if (cd "$work" && ZT_EXAMPLES="$root/examples" ZT_OUT="$work/out" \
        ZT_EXAMPLE_PLUGIN="$build/example-plugin/scenecount.dlu" \
        "$zhost" --plugins "$build/plugins" --script "$script" >"$work/$name.out" 2>&1); then
    echo "check-docs: $(basename "$page") ok"
  else
    echo "check-docs: $(basename "$page") FAILED (line numbers are the page's):"
    sed "s|$script|$page|" "$work/$name.out"
    failed=1
  fi
done

# Commands that no zs block shows yet ("help <command>" has no example for
# them): listed, so that a new command's missing example is seen.
names=$(echo help | "$zhost" --plugins "$build/plugins" 2>/dev/null | awk '{print $1}')
for n in $names; do echo "help $n"; done > "$work/help.zs"
missing=$("$zhost" --plugins "$build/plugins" --script "$work/help.zs" 2>/dev/null |
  awk '/^usage: / { if (name != "" && !seen) print name; name = $2; seen = 0 }
       /^example: / { seen = 1 }
       END { if (name != "" && !seen) print name }' | tr '\n' ' ')
if [ -n "$missing" ]; then
  echo "check-docs: commands without an example in docs/: $missing"
fi
exit $failed

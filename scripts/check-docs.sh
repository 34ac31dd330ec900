#!/usr/bin/env bash
# The docs check: every page of README.md and docs/*.md runs its examples as
# a reader would, in the page's order, from a fresh folder of its own that
# holds only what a reader's checkout has: `examples/`, `build/bin/` and
# `build/plugins/` (no outputs of earlier runs or other pages).
#
# - ```zs blocks run as one script, on a fresh host with the built plug-ins
#   and ZT_EXAMPLES and ZT_OUT (the page's own `out/`, not made beforehand)
#   set as for the script tests, and ZT_EXAMPLE_PLUGIN naming the example
#   plug-in of examples/plugin built in this tree; the script lies in the page's folder, so
#   relative names mean the same from the script and from the folder.
# - ```sh blocks run with bash -e in the page's folder; the zs blocks before
#   one run first, and those after it as a new script.
# - a block whose first line is ```<language> file=<name> is a file the page
#   asks the reader to write: it is written to <name> in the page's folder.
# - ```zs-later is an example that cannot run as the page stands (not built
#   yet, or a set-up the page does not show): it is listed, not run.
#
#   scripts/check-docs.sh [<build folder> [<page.md>...]]
# (default: build, and README.md with every page of docs/). The pages' folders
# go under <build folder>/docs-check, or the folder DOCS_CHECK_WORK names.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
[ $# -gt 0 ] && shift
zhost=$build/bin/zhost
[ -x "$zhost" ] || { echo "check-docs: $zhost is missing; build first" >&2; exit 2; }
work=${DOCS_CHECK_WORK:-$build/docs-check}
rm -rf "$work"
mkdir -p "$work"
pages=("$@")
all_pages=0
if [ ${#pages[@]} -eq 0 ]; then
  pages=("$root/README.md" "$root"/docs/*.md)
  all_pages=1
fi

# Splits page into the steps of its examples, in order, under folder: one
# line a step in folder/.check-plan, "zs <script>", "sh <file> <line>" or
# "file <name> <file>". A script keeps the page's line numbers (blank lines
# stand in for the rest), so a failure's line is the line in the page.
plan_page() {
  local page=$1 folder=$2 later=$3
  awk -v dir="$folder" -v later="$later" '
    function step(kind) { n++; file = sprintf("%s/.check-%03d.%s", dir, n, kind); printf "" > file; return file }
    /^```zs-later *$/ { inside = "later"; next }
    /^```zs *$/ {
      inside = "zs"
      if (script == "") { script = step("zs"); last = 0; print "zs " script > (dir "/.check-plan") }
      next
    }
    /^```sh *$/ { inside = "sh"; script = ""; block = step("sh"); print "sh " block " " FNR > (dir "/.check-plan"); next }
    /^```[a-z]+ +file=[^ ]+ *$/ {
      inside = "file"; script = ""; block = step("file")
      name = $0; sub(/^.*file=/, "", name); sub(/ *$/, "", name)
      print "file " name " " block > (dir "/.check-plan")
      next
    }
    /^```/ { inside = ""; next }
    inside == "zs" { while (last < FNR - 1) { print "" > script; last++ } print > script; last = FNR; next }
    inside == "sh" || inside == "file" { print > block; next }
    inside == "later" { print FILENAME ":" FNR ": " $0 > later; next }' "$page"
  touch "$folder/.check-plan"
}

failed=0
for page in "${pages[@]}"; do
  name=$(basename "$page" .md)
  folder=$work/$name
  mkdir -p "$folder/build"
  ln -s "$root/examples" "$folder/examples"
  ln -s "$build/bin" "$folder/build/bin"
  ln -s "$build/plugins" "$folder/build/plugins"
  plan_page "$page" "$folder" "$work/$name.later"
  if [ -f "$work/$name.later" ]; then
    echo "check-docs: not yet runnable, in $(basename "$page"):"
    sed 's/^/  /' "$work/$name.later"
  fi
  [ -s "$folder/.check-plan" ] || continue
  ok=1
  while read -r kind a b; do
    case $kind in
      zs)
        if ! (cd "$folder" && ZT_EXAMPLES="$root/examples" ZT_OUT="$folder/out" \
                ZT_EXAMPLE_PLUGIN="$build/example-plugin/scenecount.dlu" "$zhost" --plugins "$build/plugins" --script "$a" >"$folder/.check-output" 2>&1); then
          echo "check-docs: $(basename "$page") FAILED (line numbers are the page's):"
          sed "s|$a|$page|" "$folder/.check-output"
          ok=0
        fi ;;
      sh)
        if ! (cd "$folder" && bash -e "$a" >"$folder/.check-output" 2>&1); then
          echo "check-docs: $(basename "$page") FAILED in the sh block at line $b:"
          cat "$folder/.check-output"
          ok=0
        fi ;;
      file)
        mkdir -p "$(dirname "$folder/$a")"
        cp "$b" "$folder/$a" ;;
    esac
    [ "$ok" -eq 1 ] || break
  done < "$folder/.check-plan"
  if [ "$ok" -eq 1 ]; then echo "check-docs: $(basename "$page") ok"; else failed=1; fi
done

[ "$all_pages" -eq 1 ] || exit $failed

# Commands that no zs block shows yet ("help <command>" has no example for
# them): listed, so that a new command's missing example is seen.
names=$(echo help | "$zhost" --plugins "$build/plugins" 2>/dev/null | awk '/^  [a-z]/ {print $1}')
for n in $names; do echo "help $n"; done > "$work/help.zs"
missing=$("$zhost" --plugins "$build/plugins" --script "$work/help.zs" 2>/dev/null |
  awk '/^usage: / { if (name != "" && !seen) print name; name = $2; seen = 0 }
       /^example: / { seen = 1 }
       END { if (name != "" && !seen) print name }' | tr '\n' ' ')
if [ -n "$missing" ]; then
  echo "check-docs: commands without an example in docs/: $missing"
fi
exit $failed

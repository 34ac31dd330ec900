#!/bin/sh
# The docs check runs a page's examples as a reader would: a page passes
# only on what it shows itself, in its own order, from a fresh folder.
#   BUILD=<build folder> docs_check_test.sh
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$(DOCS_CHECK_WORK=$work "$here/../../scripts/check-docs.sh" "$BUILD" "$here/passes.md" \
        "$here/writes_beside_its_script.md" "$here/saves_a_scene.md" "$here/opens_another_pages_scene.md" 2>&1)
status=$?
failed=0
for p in 'passes\.md ok' 'writes_beside_its_script\.md FAILED in the sh block at line 12' 'saves_a_scene\.md ok' \
         'opens_another_pages_scene\.md FAILED'; do
  if ! printf '%s\n' "$out" | grep -Eq -- "$p"; then
    printf 'FAIL: no match for "%s"\n%s\n' "$p" "$out"
    failed=1
  fi
done
[ "$status" -eq 1 ] || { printf 'FAIL: status %s, not 1\n' "$status"; failed=1; }
exit $failed

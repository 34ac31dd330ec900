#!/bin/sh
# The interactive session on a terminal (a pseudo-terminal made by script):
# Tab completes commands, window titles, control labels and viewports, the
# history of one session is there in the next, and a session whose lines
# failed still ends with status 0.
#   ZHOST=<program> PLUGINS=<folder> session_test.sh
command -v script >/dev/null 2>&1 || { echo "script (util-linux) is missing: skipped"; exit 0; }
scratch=$(mktemp -d)
mkdir "$scratch/elsewhere"
trap 'rm -rf "$scratch"' EXIT
failed=0
# session <name> <typed text>: runs a session on a terminal; its output
# (without carriage returns) in $out.
session() {
  printf "$2" > "$scratch/$1.typed"
  out=$(HOME=$scratch timeout 30 script -qfec "$ZHOST --plugins $PLUGINS" /dev/null < "$scratch/$1.typed" | tr -d '\r')

}
# expect_output <name> <pattern>...
expect_output() {
  name=$1
  shift
  for p in "$@"; do
    if ! printf '%s\n' "$out" | grep -Eq -- "$p"; then
      printf 'FAIL %s: no match for "%s"\n%s\n' "$name" "$p" "$out"
      failed=1
    fi
  done
}

# A command, a window title, a control label and a viewport, each from a
# few letters and Tab; a failed line on the way.
session complete 'node-cou\t\nutility-open Lensfit\ncontrol-print Lens\t"Current Camera Er\t text\nviewport-size act\t320 200\nviewport-size active\nnode-cont\necho last\nquit\n'
expect_output complete '^0$' 'control-print Lensfit "Current Camera Error" +text' '^---$' '^320 200$' 'did you mean "node-count"' '^last$'
out=$(printf 'node-cont\nquit\n' > "$scratch/fail.typed"; HOME=$scratch/elsewhere timeout 30 script -qfec "$ZHOST --plugins $PLUGINS" /dev/null < "$scratch/fail.typed" > /dev/null; echo $?)
[ "$out" = 0 ] || { printf 'FAIL status: a session with a failed line ended with %s\n' "$out"; failed=1; }

# The next session has the lines of the last: two steps back is "echo last".
session history '\033[A\033[A\nquit\n'
expect_output history '^last$'
[ -f "$scratch/.zhost_history" ] || { echo "FAIL history: no ~/.zhost_history"; failed=1; }
exit $failed

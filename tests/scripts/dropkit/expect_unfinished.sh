#!/bin/sh
# Runs unfinished.zs: zhost must fail (status 1), name the dialog left open
# and the line that opened it, and leave the settings file as it was.
#   expect_unfinished.sh <zhost> <plug-in folder> <script> <settings file>
out=$("$1" --plugins "$2" --script "$3" 2>&1)
status=$?
fail() {
  printf '%s\n--- output:\n%s\n' "$1" "$out"
  exit 1
}
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
printf '%s\n' "$out" | grep -q 'unfinished.zs:9: the script ended while the dialog "Pick the Directory" was open' ||
  fail "no message naming the picker"
[ "$(printf '%s\n' "$out" | grep -c 'the script ended')" -eq 1 ] || fail "reported more than once"
grep -q 'DIR_0=E:\\chessboard' "$4" || fail "the settings file changed: $(cat "$4")"
exit 0

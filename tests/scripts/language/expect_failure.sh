#!/bin/sh
# Runs a script that must fail and checks what zhost printed:
#   zhost=<program> expect_failure.sh <script>
# The exit status must be 1; every "# fails with: <pattern>" line of the
# script must match a line of the output (standard output and error), and
# no "# never prints: <pattern>" line may (patterns are grep -E).
script=$1
out=$("$ZHOST" --script "$script" 2>&1)
status=$?
fail() {
  printf '%s\n--- output:\n%s\n' "$1" "$out"
  exit 1
}
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
found=0
while IFS= read -r line; do
  case $line in
    "# fails with: "*)
      found=1
      p=${line#"# fails with: "}
      printf '%s\n' "$out" | grep -Eq -- "$p" || fail "nothing matches: $p" ;;
    "# never prints: "*)
      p=${line#"# never prints: "}
      printf '%s\n' "$out" | grep -Eq -- "$p" && fail "printed: $p" ;;
  esac
done < "$script"
[ "$found" -eq 1 ] || fail "$script has no \"# fails with:\" line"
exit 0

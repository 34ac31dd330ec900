#!/bin/sh
# The zhost program's command line: help, version, unknown options, the
# plug-in folder, scripts that cannot be read, and a session at a prompt.
#   ZHOST=<program> PLUGINS=<folder> cli_test.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
# check <name> <expected status> <pattern the output must match> <args...>
check() {
  name=$1 want=$2 pattern=$3
  shift 3
  out=$("$ZHOST" "$@" 2>&1 </dev/null)
  status=$?
  if [ "$status" -ne "$want" ] || ! printf '%s\n' "$out" | grep -Eq -- "$pattern"; then
    printf 'FAIL %s: status %s (wanted %s), pattern "%s"\n%s\n' "$name" "$status" "$want" "$pattern" "$out"
    failed=1
  fi
}
mkdir "$scratch/empty"
check help 0 'Documents: docs/zhost.md' --help
check help-options 0 '--keep-going' --help
check version 0 '^zhost [0-9]+\.[0-9]+\.[0-9]+$' --version
check unknown-option 2 'zhost: .*--frobnicate' --frobnicate
check missing-plugins 2 "plug-in folder $scratch/nowhere: No such file or directory" --plugins "$scratch/nowhere"
check empty-plugins 2 'holds no plug-in libraries' --plugins "$scratch/empty"
check script-folder 2 "cannot read the script $scratch: is a folder" --plugins "$PLUGINS" --script "$scratch"
check script-device 2 'is not a regular file' --plugins "$PLUGINS" --script /dev/zero
check default-plugins 0 'lensfit.dlu' --script "$(dirname "$0")/data/plugins.zs"

# A scene with a class of a plug-in that is not loaded names the folders
# searched; pictures without their font are refused.
printf 'create CamPoint p 0 0 0\nsave %s/p.ztx\n' "$scratch" | "$ZHOST" --plugins "$PLUGINS" >/dev/null 2>&1
printf 'open %s/p.ztx\n' "$scratch" > "$scratch/open.zs"
check unknown-class 1 "unknown class .*plug-in folder searched: $OTHER_PLUGINS\)" --plugins "$OTHER_PLUGINS" --script "$scratch/open.zs"
printf 'render active %s/a.png\n' "$scratch" > "$scratch/render.zs"
ZT_FONT=$scratch/no-font.ttf check no-font 1 "the font $scratch/no-font.ttf cannot be loaded" --plugins "$PLUGINS" --script "$scratch/render.zs"
[ ! -e "$scratch/a.png" ] || { echo "FAIL no-font: a picture was written"; failed=1; }

# A session: a prompt, a failure does not end it, help for one command,
# a suggestion for a typo, a loop typed over several lines.
out=$(printf 'echo one\nnode-cont\nhelp node-count\nfor-each r in %s\necho ${r.name}\nend\necho two\n' \
        "$(cd "$(dirname "$0")" && pwd)/data/points.csv" | "$ZHOST" --plugins "$PLUGINS" -i 2>&1)
status=$?
for p in '^zhost> one$' 'did you mean "node-count"' 'usage: node-count' 'example: ' '\.\.\.> ' '^b, with comma$' 'two$'; do
  if ! printf '%s\n' "$out" | grep -Eq -- "$p"; then
    printf 'FAIL session: no match for "%s"\n%s\n' "$p" "$out"
    failed=1
  fi
done
# A session's failed lines do not make its status; quit ends it with 0.
[ "$status" -eq 0 ] || { printf 'FAIL session: status %s, not 0 after a failed line\n' "$status"; failed=1; }
printf 'node-cont\nquit\necho after\n' | "$ZHOST" --plugins "$PLUGINS" -i >/dev/null 2>&1
status=$?
[ "$status" -eq 0 ] || { printf 'FAIL quit: status %s, not 0 after a failed line\n' "$status"; failed=1; }
# A script read from standard input keeps its rule: a failed line is 1.
printf 'node-cont\n' | "$ZHOST" --plugins "$PLUGINS" >/dev/null 2>&1
status=$?
[ "$status" -eq 1 ] || { printf 'FAIL piped script: status %s, not 1 after a failed line\n' "$status"; failed=1; }

# help groups the commands by topic, each under its docs page.
out=$(echo help | "$ZHOST" --plugins "$PLUGINS" 2>&1)
for p in '^The script language \(docs/script-language\.md\):$' '^Commands of the core \(docs/zhost\.md\):$' \
         '^Tree views \(docs/script-window-commands\.md\):$' '^  reset  -- starts a new empty scene$'; do
  if ! printf '%s\n' "$out" | grep -Eq -- "$p"; then
    printf 'FAIL help: no match for "%s"\n%s\n' "$p" "$out"
    failed=1
  fi
done
if printf '%s\n' "$out" | grep -q '^Other commands:'; then
  printf 'FAIL help: commands without a topic\n%s\n' "$(printf '%s\n' "$out" | sed -n '/^Other commands:/,$p')"
  failed=1
fi
exit $failed

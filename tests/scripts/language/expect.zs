# The forms of expect that pass: exact, numbers within a tolerance (other
# words exact), a pattern over the whole output.
reset
create Camera cam 1 2 3
set cam fov 60
expect "60.0000" print cam fov
expect-near 0.01 "60" print cam fov
expect-near 0.001 "1 2.0004 3" print cam position
expect-near 0 "cam" print cam name
expect-match "[0-9.]+ [0-9.]+ 3\.0+" print cam position
expect-match "(.|\n)*fov: 60.*(.|\n)*" print cam
expect-error "no node named" print nobody
# A pattern over a long output (every command's line) matches without
# running out of stack.
expect-match "(.|\n)*tree-print(.|\n)*" help

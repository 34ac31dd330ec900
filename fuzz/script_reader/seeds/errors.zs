# Bad commands, arguments and files fail with a message naming the problem.
reset
expect-error "unknown command" frobnicate
expect-error "no class" create Teapot t
expect-error "is not a number" create Box b 1 x 3
expect-error "no node named" select nobody
expect-error "cannot open" open ${ZT_OUT}/does_not_exist.ztx
expect-error "usage: rename" rename onlyone
create Box b
expect-error "cannot set" set b colour 3
expect-error "nothing to undo" undo 3
expect "1" node-count

# Files the host cannot use and arguments it cannot carry out fail with a
# message saying why, and leave the scene and the user's files as they were.
reset
create Box b
expect-error "not a regular file" open /dev/zero
expect-error "not a regular file" merge /dev/zero
expect-error "is a folder" open ${ZT_OUT}
expect "1" node-count
expect-error "the disk is full" save /dev/full
expect-error "a folder is in the way" save ${ZT_OUT}
expect-error "the disk is full" render 0 /dev/full
expect-error "a folder is in the way" render 0 ${ZT_OUT}
expect "1" node-count
# The drag of a panel scroll travels as a 16-bit mouse position.
utility-open Lensfit
expect-error "between -30000 and 30000" panel-scroll Lensfit -2147483648
expect-error "between -30000 and 30000" panel-scroll Lensfit 2147483647
panel-scroll Lensfit 30000
utility-close

# Save, reset, open and merge keep nodes, objects, selection and time.
reset
create Box box 1 2 3
create Camera cam 0 -50 10
set cam fov 35
select cam
time 320
expect "yes" changed
save ${ZT_OUT}/core_files.ztx
expect "no" changed
reset
expect "0" node-count
expect "0" time
open ${ZT_OUT}/core_files.ztx
expect "box (Box)\ncam (Camera) selected" tree
expect "35.0000" print cam fov
expect "320" time
expect "" undo-labels
merge ${ZT_OUT}/core_files.ztx select
expect "4" node-count
expect "box\ncam" selection
undo
expect "2" node-count

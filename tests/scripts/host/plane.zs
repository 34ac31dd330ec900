# The host's plane: a grid of segments on its node's x-y plane, its four
# parameters set, refused, undone and kept by a scene file.
reset
viewport-size active 320 240
create Plane board 1 2 0
expect "Plane" print board class
expect "10.0000" print board length
expect "4" print board lengthSegments
set board length 80
set board width 50
set board lengthSegments 8
set board widthSegments 5
expect "8" print board lengthSegments
expect "5" print board widthSegments
expect-error "cannot set lengthSegments to \"0\"" set board lengthSegments 0
expect-error "cannot set widthSegments to \"2.5\"" set board widthSegments 2.5
expect-error "cannot set widthSegments to \"1001\"" set board widthSegments 1001
expect-error "cannot set length to \"-1\"" set board length -1
expect "5" print board widthSegments
# Each change is one undo step.
undo
expect "4" print board widthSegments
redo
expect "5" print board widthSegments
render active ${ZT_OUT}/host-plane.png
save ${ZT_OUT}/host-plane.ztx
reset
open ${ZT_OUT}/host-plane.ztx
expect "80.0000" print board length
expect "50.0000" print board width
expect "8" print board lengthSegments
expect "5" print board widthSegments

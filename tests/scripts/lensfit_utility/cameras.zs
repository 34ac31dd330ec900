# "Create Camera" and "Modify Camera": the solve, its message for too few
# points, the camera put into the scene as one undo step, and the error.
# The points' pixels are where a camera at (6, -8, 10) looking at
# (2, 1.5, 1) with 50 degrees shows them in 640 x 480, rounded.
reset
viewport-size active 640 480
create CamPoint P1 0 0 0
create CamPoint P2 4 0 0
create CamPoint P3 0 3 0
create CamPoint P4 4 3 0
create CamPoint P5 0 0 2
create CamPoint P6 4 0 2
create CamPoint P7 0 3 2
create CamPoint P8 4 3 2
create CamPoint P9 2 1.5 1
deselect
save ${ZT_OUT}/lensfit_cameras.ztx
open ${ZT_OUT}/lensfit_cameras.ztx
utility-open Lensfit
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 0
click active 200 297
list-select "CamPoint Info" 1034 1
click active 388 357
list-select "CamPoint Info" 1034 2
click active 266 211
list-select "CamPoint Info" 1034 3
click active 432 256
button-press "CamPoint Info" 1018
msgbox-clear

# Four points in use are too few: a message, and nothing changes.
button-click Lensfit 1024
msgbox-expect "Not enough active control points to make meaningful estimate." "Lensfit Error"
expect "Lensfit Error | Not enough active control points to make meaningful estimate. | MB_OK|MB_ICONEXCLAMATION | ok" msgbox-list
expect "9" node-count
expect "Assign Point\nAssign Point\nAssign Point\nAssign Point" undo-labels

button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 4
click active 188 221
list-select "CamPoint Info" 1034 5
click active 396 280
list-select "CamPoint Info" 1034 6
click active 261 138
list-select "CamPoint Info" 1034 7
click active 443 181
list-select "CamPoint Info" 1034 8
click active 320 240
button-press "CamPoint Info" 1018

# Nine points: a new camera, the only selection, one step "Create Camera";
# the error shown is its error in pixels.
button-click Lensfit 1024
msgbox-expect none
expect "10" node-count
expect "Camera001" selection
expect "5.9784 -7.9870 10.0283" print Camera001 position
expect "50.0676" print Camera001 fov
expect "0.17" control-print Lensfit 1020 text
expect "1" control-print Lensfit 1023 enabled
expect "Create Camera\nAssign Point\nAssign Point\nAssign Point\nAssign Point\nAssign Point\nAssign Point\nAssign Point\nAssign Point\nAssign Point" undo-labels
# Undo takes the camera away; the error display follows the selection.
undo
expect "9" node-count
expect "---" control-print Lensfit 1020 text
expect "0" control-print Lensfit 1023 enabled
redo
expect "Camera001" selection
expect "0.17" control-print Lensfit 1020 text

# Moved away, the camera misses the points (the error is measured again
# when the selection changes); "Modify Camera" brings it back as one
# step, and undo moves it away again.
move Camera001 1 0 0
deselect
select Camera001
expect "6.9784 -7.9870 10.0283" print Camera001 position
expect "33.74" control-print Lensfit 1020 text
button-click Lensfit 1023
expect "5.9784 -7.9870 10.0283" print Camera001 position
expect "Modify Camera\nSelect\nSelect\nMove\nCreate Camera\nAssign Point\nAssign Point\nAssign Point\nAssign Point\nAssign Point\nAssign Point\nAssign Point\nAssign Point\nAssign Point" undo-labels
expect "0.17" control-print Lensfit 1020 text
undo
expect "6.9784 -7.9870 10.0283" print Camera001 position
expect "33.74" control-print Lensfit 1020 text
redo
expect "0.17" control-print Lensfit 1020 text

# With two cameras selected there is no camera to change: "Modify Camera"
# is disabled and the error shows "---".
create Camera Other 0 -20 5
select Camera001
select Other add
expect "---" control-print Lensfit 1020 text
expect "0" control-print Lensfit 1023 enabled
# "Create Camera" still makes a camera from the points alone.
button-click Lensfit 1024
expect "Camera002" selection
expect "0.17" control-print Lensfit 1020 text
# Closed before the host ends, so that the utility lets go of its controls.
utility-close

# "Current Camera Error:" always describes the current state: the selected
# camera as it stands, the used points as they are and the active
# viewport's size, through undo and redo of every point step, moves and fov
# changes of the camera and a resized viewport; "---" when there is nothing
# to measure.
reset
viewport-size active 640 480
create Camera cam 0 -50 10
transform cam 1 0 0 0 0 1 0 -1 0 0 -50 10
create CamPoint P1 -10 0 0
create CamPoint P2 10 0 0
create CamPoint P3 0 0 20
create CamPoint P4 -10 10 5
create CamPoint P5 10 10 15
create CamPoint P6 0 -10 10
deselect
utility-open Lensfit
expect "---" control-print Lensfit 1020 text
select cam
# No point in use yet: nothing to measure.
expect "---" control-print Lensfit 1020 text

# Each point clicked where the camera sees it, to the nearest pixel.
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 0
click active 165 395
list-select "CamPoint Info" 1034 1
click active 475 395
list-select "CamPoint Info" 1034 2
click active 320 85
list-select "CamPoint Info" 1034 3
click active 191 304
list-select "CamPoint Info" 1034 4
click active 449 176
list-select "CamPoint Info" 1034 5
click active 320 240
button-press "CamPoint Info" 1018
# Half a pixel's rounding on each point.
expect "0.37" control-print Lensfit 1020 text

# Coordinate Change, undone and redone.
list-select "CamPoint Info" 1034 0
spinner-type "CamPoint Info" 3028 215
expect "14.30" control-print Lensfit 1020 text
undo
expect "0.37" control-print Lensfit 1020 text
redo
expect "14.30" control-print Lensfit 1020 text
undo

# Use Point, undone and redone.
check-set "CamPoint Info" 1022 0
expect "0.34" control-print Lensfit 1020 text
undo
expect "0.37" control-print Lensfit 1020 text
redo
expect "0.34" control-print Lensfit 1020 text
undo

# Assign Point, undone and redone.
button-press "CamPoint Info" 1018
click active 100 100
button-press "CamPoint Info" 1018
expect "87.09" control-print Lensfit 1020 text
undo
expect "0.37" control-print Lensfit 1020 text
redo
expect "87.09" control-print Lensfit 1020 text
undo

# The camera moved, and its fov changed.
move cam 2 0 0
expect "21.77" control-print Lensfit 1020 text
undo
expect "0.37" control-print Lensfit 1020 text
set cam fov 60
expect "32.99" control-print Lensfit 1020 text
undo
expect "0.37" control-print Lensfit 1020 text

# The viewport resized: the figure is in its pixels.
viewport-size active 1280 960
expect "0.73" control-print Lensfit 1020 text
viewport-size active 640 480
expect "0.37" control-print Lensfit 1020 text
# The camera deleted and brought back.
delete cam
expect "---" control-print Lensfit 1020 text
undo
select cam
expect "0.37" control-print Lensfit 1020 text
move cam 2 0 0
expect "21.77" control-print Lensfit 1020 text
undo

# No point in use, or no single camera selected: nothing to measure.
select P1
expect "---" control-print Lensfit 1020 text
select cam
list-select "CamPoint Info" 1034 0
check-set "CamPoint Info" 1022 0
list-select "CamPoint Info" 1034 1
check-set "CamPoint Info" 1022 0
list-select "CamPoint Info" 1034 2
check-set "CamPoint Info" 1022 0
list-select "CamPoint Info" 1034 3
check-set "CamPoint Info" 1022 0
list-select "CamPoint Info" 1034 4
check-set "CamPoint Info" 1022 0
list-select "CamPoint Info" 1034 5
check-set "CamPoint Info" 1022 0
expect "---" control-print Lensfit 1020 text
utility-close

# The markers at the points' image positions, drawn over the active
# viewport: the current point red, the others green, none off the window,
# none in the other viewports, none once the utility is closed. The
# pictures land in ${ZT_OUT} (lensfit_markers_*.png); look at them.
reset
viewport-size active 640 480
viewport-grid active off
viewport-view active perspective 0 -100 0  0 0 0 45
# The points themselves stand far out of this view.
create CamPoint A 500 0 0
create CamPoint B 510 0 0
create CamPoint C 520 0 0
create CamPoint D 530 0 0
create CamPoint E 540 0 0
deselect
utility-open Lensfit
button-press "CamPoint Info" 1018
# A (100, 100) and B (200, 100) inside; C at x 640, one past the right
# edge, is not drawn; D at x 0 (the left edge) is; E at y 480 is not.
click active 100 100
list-select "CamPoint Info" 1034 1
click active 200 100
list-select "CamPoint Info" 1034 2
click active 640 200
list-select "CamPoint Info" 1034 3
click active 0 300
list-select "CamPoint Info" 1034 4
click active 400 480
button-press "CamPoint Info" 1018
expect "480" spinner-value "CamPoint Info" 3029
# A current: red at (100, 100), green at (200, 100) and (0, 300).
list-select "CamPoint Info" 1034 0
render active ${ZT_OUT}/lensfit_markers_a_current.png
# B current: the colours change places at the next redraw.
list-select "CamPoint Info" 1034 1
render active ${ZT_OUT}/lensfit_markers_b_current.png
# A point not in use shows no marker.
check-set "CamPoint Info" 1022 0
render active ${ZT_OUT}/lensfit_markers_b_unused.png
# The other viewports draw none.
render Top ${ZT_OUT}/lensfit_markers_top.png
# Nor does any viewport once the utility is closed.
utility-close
render active ${ZT_OUT}/lensfit_markers_closed.png

# The camera match of left07.jpg, done in the stand-in host as a user does it.
# Needs ZT_EXAMPLES (the examples folder) and ZT_OUT (a folder for the
# pictures and the scene file); see README.md for the command line.

# 1. A new scene; the active viewport 640 x 480 with the photograph behind
#    it, its aspect following the renderer (setting 2).
reset
viewport-size active 640 480
viewport-grid active off
viewport-background active ${ZT_EXAMPLES}/chessboard/left07.jpg 2

# 2. One control point per inner corner of left07-corners.json, typed into
#    the CamPoint's "Keyboard Entry" rollup at its board position (column,
#    row, 0); they are named CamPoint001 to CamPoint054 in the file's order.
#    The axis tripod is turned off ("Show Axis Tripod") once, so that the
#    picture shows the markers; each new point takes the setting last shown.
let corners left07-corners.json
create-pick CamPoint
spinner-type "Keyboard Entry" 3025 0
check-set "Lensfit Point" 1046 0
for-each corner in ${corners} corners
  spinner-type "Keyboard Entry" 3020 ${corner.column}
  spinner-type "Keyboard Entry" 3022 ${corner.row}
  button-press "Keyboard Entry" 1002
end

# 3. The utility; for each point its row selected in the list, "Assign
#    Position" pressed, a click at its corner (a click lands on the nearest
#    whole pixel, as a user's does) and the button released.
utility-open Lensfit
expect "54" control-print "CamPoint Info" 1034 count
for-each corner in ${corners} corners
  list-select "CamPoint Info" 1034 ${corner.#}
  button-press "CamPoint Info" 1018
  click active ${corner.pixel.0} ${corner.pixel.1}
  button-press "CamPoint Info" 1018
end

# 4. A rough camera where the photographer stood: at (4, -5, -15) in the
#    board's frame, looking at the board's centre (4, 2.5, 0) with the
#    photograph's up along the board's -y, 45 degrees. Its rows are the
#    camera's x, y and z axes (it looks along -z) and its position.
create Camera Camera01 4 -5 -15
transform Camera01 1 0 0  0 -0.8944272 0.4472136  0 -0.4472136 -0.8944272  4 -5 -15
set Camera01 fov 45
select Camera01
button-click Lensfit 1023
echo "Solved camera:"
print Camera01 position
print Camera01 fov
echo "Current Camera Error:"
control-print Lensfit 1020 text
echo "Worst point and its error, misplaced point:"
control-print Lensfit "Worst Point:" text
control-print Lensfit "Misplaced:" text
echo "Field of view and the eye, with their standard deviations:"
control-print Lensfit "FOV:" text
control-print Lensfit "Position:" text

# 5. The viewport through the solved camera over the photograph, with a
#    marker at every point's image position and, from each, the residual
#    line to where the camera puts the point; over it the board's wire
#    grid: a plane of 8 x 5 squares at the board's place, seen through the
#    solved camera (a plane draws magenta). The camera stays the one
#    selected, so that the panel
#    and the residual lines describe it. Then the residuals magnified ten
#    times, and both rollups.
create Plane Board 4 2.5 0
set Board length 8
set Board width 5
set Board lengthSegments 8
set Board widthSegments 5
select Camera01
viewport-view active camera Camera01
render active ${ZT_OUT}/camera-match-left07.png
check-set Lensfit "Magnify Residuals" 1
render active ${ZT_OUT}/camera-match-left07-residuals.png
check-set Lensfit "Magnify Residuals" 0
list-select "CamPoint Info" 1034 8
window-png "CamPoint Info" ${ZT_OUT}/camera-match-point-rollup.png
window-png Lensfit ${ZT_OUT}/camera-match-main-rollup.png
echo "Pictures in ${ZT_OUT}: camera-match-left07.png, camera-match-left07-residuals.png, camera-match-point-rollup.png, camera-match-main-rollup.png"

# 6. The utility closed ("Close"), the scene saved, reset and reopened;
#    the utility opened again shows the points and their image positions.
button-click Lensfit 1
expect "(none)" utility-current
save ${ZT_OUT}/camera-match-left07.ztx
reset
expect "0" node-count
open ${ZT_OUT}/camera-match-left07.ztx
utility-open Lensfit
echo "Reopened ${ZT_OUT}/camera-match-left07.ztx; points in the list:"
control-print "CamPoint Info" 1034 count
echo "CamPoint001 at pixel (X, Y), in use:"
list-select "CamPoint Info" 1034 0
spinner-value "CamPoint Info" 3028
spinner-value "CamPoint Info" 3029
control-print "CamPoint Info" 1022 checked
echo "CamPoint054 at pixel (X, Y), in use:"
list-select "CamPoint Info" 1034 53
spinner-value "CamPoint Info" 3028
spinner-value "CamPoint Info" 3029
control-print "CamPoint Info" 1022 checked
# Closed before the host ends, so that the utility lets go of its controls.
utility-close

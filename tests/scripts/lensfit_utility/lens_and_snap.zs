# "Snap to Corner" and "Lens Distortion" on the chessboard photograph left07
# as a phone would store it: its pixels turned a quarter and an EXIF tag
# saying so. The host shows it upright, 640 x 480; each click on a corner's
# nearest pixel snaps to the photograph's corner, so the camera fits as the
# detector's corners let it; the lens fit then straightens the photograph
# (written beside it) and the points, and one undo gives both back.
reset
viewport-size active 640 480
viewport-grid active off
file-copy ${script_folder}/left07-sideways.jpg ${ZT_OUT}/lens-and-snap/left07-sideways.jpg
viewport-background active ${ZT_OUT}/lens-and-snap/left07-sideways.jpg 2
let corners ${ZT_EXAMPLES}/chessboard/left07-corners.json
for-each corner in ${corners} corners
  create CamPoint P${corner.#} ${corner.column} ${corner.row} 0
end
utility-open Lensfit
expect "54" control-print "CamPoint Info" 1034 count
check-set "CamPoint Info" 1080 1
expect-match "Parameter Change\n(Create\n){53}Create" undo-labels
for-each corner in ${corners} corners
  list-select "CamPoint Info" 1034 ${corner.#}
  button-press "CamPoint Info" 1018
  click active ${corner.pixel.0} ${corner.pixel.1}
  button-press "CamPoint Info" 1018
end
# The first corner snapped from pixel (369, 138) to the detector's
# (368.985, 137.590): the fields show whole pixels.
list-select "CamPoint Info" 1034 0
expect "369" control-print "CamPoint Info" 3023 text
expect "138" control-print "CamPoint Info" 3026 text

create Camera Camera01 4 -5 -15
transform Camera01 1 0 0  0 -0.8944272 0.4472136  0 -0.4472136 -0.8944272  4 -5 -15
set Camera01 fov 45
select Camera01
button-click Lensfit 1023
expect "0.63" control-print Lensfit 1020 text
expect "---" control-print Lensfit 1082 text

# With the lens: k1 and k2, the error with them, the straightened copy as
# the background, and the pinhole camera fitting the straightened points.
check-set Lensfit 1081 1
button-click Lensfit 1023
expect-match "-0\.35[6-9][0-9], 0\.35[0-9]{2}" control-print Lensfit 1082 text
expect "0.22" control-print Lensfit 1083 text
expect-near 0.02 "0.23" control-print Lensfit 1020 text
expect "${ZT_OUT}/lens-and-snap/left07-sideways-undistorted.png 2" viewport-background active
viewport-view active camera Camera01
render active ${ZT_OUT}/lens-and-snap-straightened.png
window-png Lensfit ${ZT_OUT}/lens-and-snap-main-rollup.png
window-png "CamPoint Info" ${ZT_OUT}/lens-and-snap-point-rollup.png

# One undo: the photograph as it was, the points as clicked, the camera
# before the command.
undo
expect "${ZT_OUT}/lens-and-snap/left07-sideways.jpg 2" viewport-background active
expect "0.63" control-print Lensfit 1020 text
render active ${ZT_OUT}/lens-and-snap-photograph.png

# A new scene has no lens fitted: the figures stay "---" until a command
# fits one.
reset
utility-open Lensfit
check-set Lensfit 1081 1
expect "---" control-print Lensfit 1082 text
expect "---" control-print Lensfit 1083 text

# What is shown with "Current Camera Error:": the worst point and its error,
# a misplaced point, the field of view and the eye with their standard
# deviations, the current point's error, and the residual lines of the
# markers, to scale and magnified.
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
create CamPoint P7 -8 5 18
create CamPoint P8 8 -5 2
create CamPoint P9 3 15 8
deselect
utility-open Lensfit
# Nothing to measure: every figure is "---".
expect "---" control-print Lensfit "Worst Point:" text
expect "---" control-print Lensfit "Misplaced:" text
expect "---" control-print Lensfit "FOV:" text
expect "---" control-print Lensfit "Position:" text
expect "---" control-print "CamPoint Info" "Point Error:" text
select cam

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
list-select "CamPoint Info" 1034 6
click active 208 128
list-select "CamPoint Info" 1034 7
click active 457 377
list-select "CamPoint Info" 1034 8
click active 356 264
button-press "CamPoint Info" 1018
expect "0.36" control-print Lensfit 1020 text
# Half a pixel's rounding at most: nothing stands out.
expect-match "P[0-9] 0\.[0-9]{2}" control-print Lensfit "Worst Point:" text
expect "none" control-print Lensfit "Misplaced:" text
expect-match "45\.00° ± [0-9]\.[0-9]{2}°" control-print Lensfit "FOV:" text
expect-match "± [0-9]+\.[0-9]+" control-print Lensfit "Position:" text
expect "0.41" control-print "CamPoint Info" "Point Error:" text

# P7 typed 30 pixels off: it is the worst point, and misplaced.
list-select "CamPoint Info" 1034 6
spinner-type "CamPoint Info" 3028 238
expect "P7 30.37" control-print Lensfit "Worst Point:" text
expect "P7" control-print Lensfit "Misplaced:" text
expect "30.37 misplaced" control-print "CamPoint Info" "Point Error:" text
list-select "CamPoint Info" 1034 0
expect "0.69" control-print "CamPoint Info" "Point Error:" text
viewport-view active camera cam
render active ${ZT_OUT}/lensfit_residuals.png
check-set Lensfit "Magnify Residuals" 1
# A view setting: no undo step.
expect-match "Coordinate Change(.|\n)*" undo-labels
render active ${ZT_OUT}/lensfit_residuals_magnified.png
check-set Lensfit "Magnify Residuals" 0

# The solve takes P7 in, and still tells it apart.
button-click Lensfit "Modify Camera"
expect-match "P7 2[0-9]\.[0-9]{2}" control-print Lensfit "Worst Point:" text
expect "P7" control-print Lensfit "Misplaced:" text
undo
# A frozen field of view or position has no spread to show.
check-set Lensfit "Freeze FOV" 1
expect "45.00° frozen" control-print Lensfit "FOV:" text
check-set Lensfit "Freeze Position" 1
expect "frozen" control-print Lensfit "Position:" text
undo 2
# Without a selected camera there is nothing to measure again.
deselect
expect "---" control-print Lensfit "Misplaced:" text
expect "---" control-print "CamPoint Info" "Point Error:" text
utility-close

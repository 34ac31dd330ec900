# The camera match of left07.jpg, as a user does it in the stand-in host.
# Needs ZT_EXAMPLES (the examples folder) and ZT_OUT (a folder for the PNGs
# and the scene file).
#
# The user-interface commands used below (viewport, utility, rollup and
# mouse commands) are the stand-in host's; see docs/lensfit-utility.md.

# 1. A new scene and the photograph behind a 640 x 480 viewport.
reset
viewport-size 640 480
viewport-background ${ZT_EXAMPLES}/chessboard/left07.jpg
viewport-background-aspect output

# 2. One control point per inner corner, by keyboard entry (column, row, 0).
create-panel CamPoint
keyboard-entry 0 0 0
keyboard-entry 1 0 0
keyboard-entry 2 0 0
keyboard-entry 3 0 0
keyboard-entry 4 0 0
keyboard-entry 5 0 0
keyboard-entry 6 0 0
keyboard-entry 7 0 0
keyboard-entry 8 0 0
keyboard-entry 0 1 0
keyboard-entry 1 1 0
keyboard-entry 2 1 0
keyboard-entry 3 1 0
keyboard-entry 4 1 0
keyboard-entry 5 1 0
keyboard-entry 6 1 0
keyboard-entry 7 1 0
keyboard-entry 8 1 0
keyboard-entry 0 2 0
keyboard-entry 1 2 0
keyboard-entry 2 2 0
keyboard-entry 3 2 0
keyboard-entry 4 2 0
keyboard-entry 5 2 0
keyboard-entry 6 2 0
keyboard-entry 7 2 0
keyboard-entry 8 2 0
keyboard-entry 0 3 0
keyboard-entry 1 3 0
keyboard-entry 2 3 0
keyboard-entry 3 3 0
keyboard-entry 4 3 0
keyboard-entry 5 3 0
keyboard-entry 6 3 0
keyboard-entry 7 3 0
keyboard-entry 8 3 0
keyboard-entry 0 4 0
keyboard-entry 1 4 0
keyboard-entry 2 4 0
keyboard-entry 3 4 0
keyboard-entry 4 4 0
keyboard-entry 5 4 0
keyboard-entry 6 4 0
keyboard-entry 7 4 0
keyboard-entry 8 4 0
keyboard-entry 0 5 0
keyboard-entry 1 5 0
keyboard-entry 2 5 0
keyboard-entry 3 5 0
keyboard-entry 4 5 0
keyboard-entry 5 5 0
keyboard-entry 6 5 0
keyboard-entry 7 5 0
keyboard-entry 8 5 0
close-panel

# 3. The utility; each point's corner clicked at its pixel, rounded.
utility Lensfit
include ${ZT_EXAMPLES}/chessboard/left07-clicks.zs

# 4. A rough camera where the photographer stood, aimed at the board's
#    centre with the photograph's up along the board's -y, 45 degrees.
create-camera Camera01 45
look-at Camera01 4 -5 -15  4 2.5 0  0 -1 0
select Camera01
rollup-button Lensfit "Modify Camera"
print-transform Camera01
print-fov Camera01
rollup-text Lensfit "Current Camera Error:"

# 5. The viewport through the solved camera over the photograph; both rollups.
viewport-camera Camera01
render-viewport ${ZT_OUT}/chessboard-match.png
render-rollup "CamPoint Info" ${ZT_OUT}/chessboard-point-rollup.png
render-rollup Lensfit ${ZT_OUT}/chessboard-main-rollup.png

# 6. Saved, reset, reopened: the points and their image positions are back.
save ${ZT_OUT}/chessboard-match.zts
reset
open ${ZT_OUT}/chessboard-match.zts
utility Lensfit
list-select "CamPoint Info" 1034 0
rollup-value "CamPoint Info" 3023
rollup-value "CamPoint Info" 3026
list-select "CamPoint Info" 1034 53
rollup-value "CamPoint Info" 3023
rollup-value "CamPoint Info" 3026

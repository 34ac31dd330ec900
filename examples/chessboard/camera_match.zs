# The camera match of left07.jpg, done in the stand-in host as a user does it.
# Needs ZT_EXAMPLES (the examples folder) and ZT_OUT (a folder for the
# pictures and the scene file); see README.md for the command line.

# 1. A new scene; the active viewport 640 x 480 with the photograph behind
#    it, its aspect following the renderer (setting 2).
reset
viewport-size active 640 480
viewport-grid active off
viewport-background active ${ZT_EXAMPLES}/chessboard/left07.jpg 2

# 2. One control point per inner corner, typed into the CamPoint's
#    "Keyboard Entry" rollup at its board position (column, row, 0); they
#    are named CamPoint001 to CamPoint054. The axis tripod is turned off
#    ("Show Axis Tripod") once, so that the picture shows the markers; each
#    new point takes the setting last shown.
create-pick CamPoint
spinner-type "Keyboard Entry" 3025 0
spinner-type "Keyboard Entry" 3020 0
spinner-type "Keyboard Entry" 3022 0
check-set "Lensfit Point" 1046 0
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 1
spinner-type "Keyboard Entry" 3022 0
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 2
spinner-type "Keyboard Entry" 3022 0
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 3
spinner-type "Keyboard Entry" 3022 0
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 4
spinner-type "Keyboard Entry" 3022 0
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 5
spinner-type "Keyboard Entry" 3022 0
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 6
spinner-type "Keyboard Entry" 3022 0
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 7
spinner-type "Keyboard Entry" 3022 0
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 8
spinner-type "Keyboard Entry" 3022 0
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 0
spinner-type "Keyboard Entry" 3022 1
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 1
spinner-type "Keyboard Entry" 3022 1
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 2
spinner-type "Keyboard Entry" 3022 1
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 3
spinner-type "Keyboard Entry" 3022 1
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 4
spinner-type "Keyboard Entry" 3022 1
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 5
spinner-type "Keyboard Entry" 3022 1
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 6
spinner-type "Keyboard Entry" 3022 1
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 7
spinner-type "Keyboard Entry" 3022 1
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 8
spinner-type "Keyboard Entry" 3022 1
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 0
spinner-type "Keyboard Entry" 3022 2
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 1
spinner-type "Keyboard Entry" 3022 2
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 2
spinner-type "Keyboard Entry" 3022 2
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 3
spinner-type "Keyboard Entry" 3022 2
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 4
spinner-type "Keyboard Entry" 3022 2
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 5
spinner-type "Keyboard Entry" 3022 2
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 6
spinner-type "Keyboard Entry" 3022 2
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 7
spinner-type "Keyboard Entry" 3022 2
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 8
spinner-type "Keyboard Entry" 3022 2
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 0
spinner-type "Keyboard Entry" 3022 3
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 1
spinner-type "Keyboard Entry" 3022 3
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 2
spinner-type "Keyboard Entry" 3022 3
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 3
spinner-type "Keyboard Entry" 3022 3
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 4
spinner-type "Keyboard Entry" 3022 3
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 5
spinner-type "Keyboard Entry" 3022 3
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 6
spinner-type "Keyboard Entry" 3022 3
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 7
spinner-type "Keyboard Entry" 3022 3
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 8
spinner-type "Keyboard Entry" 3022 3
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 0
spinner-type "Keyboard Entry" 3022 4
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 1
spinner-type "Keyboard Entry" 3022 4
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 2
spinner-type "Keyboard Entry" 3022 4
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 3
spinner-type "Keyboard Entry" 3022 4
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 4
spinner-type "Keyboard Entry" 3022 4
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 5
spinner-type "Keyboard Entry" 3022 4
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 6
spinner-type "Keyboard Entry" 3022 4
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 7
spinner-type "Keyboard Entry" 3022 4
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 8
spinner-type "Keyboard Entry" 3022 4
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 0
spinner-type "Keyboard Entry" 3022 5
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 1
spinner-type "Keyboard Entry" 3022 5
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 2
spinner-type "Keyboard Entry" 3022 5
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 3
spinner-type "Keyboard Entry" 3022 5
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 4
spinner-type "Keyboard Entry" 3022 5
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 5
spinner-type "Keyboard Entry" 3022 5
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 6
spinner-type "Keyboard Entry" 3022 5
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 7
spinner-type "Keyboard Entry" 3022 5
button-press "Keyboard Entry" 1002
spinner-type "Keyboard Entry" 3020 8
spinner-type "Keyboard Entry" 3022 5
button-press "Keyboard Entry" 1002
create-leave
expect "0.0000 0.0000 0.0000" print CamPoint001 position
expect "8.0000 5.0000 0.0000" print CamPoint054 position

# 3. The utility; for each point its row in the list, "Assign Position",
#    a click at its corner's pixel (rounded to whole pixels, as a click
#    is), and "Assign Position" again to leave the pick mode.
utility-open Lensfit
expect "54" control-print "CamPoint Info" 1034 count
list-select "CamPoint Info" 1034 0
button-press "CamPoint Info" 1018
click active 369 138
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 1
button-press "CamPoint Info" 1018
click active 358 169
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 2
button-press "CamPoint Info" 1018
click active 347 202
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 3
button-press "CamPoint Info" 1018
click active 336 235
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 4
button-press "CamPoint Info" 1018
click active 325 267
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 5
button-press "CamPoint Info" 1018
click active 314 300
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 6
button-press "CamPoint Info" 1018
click active 303 333
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 7
button-press "CamPoint Info" 1018
click active 292 365
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 8
button-press "CamPoint Info" 1018
click active 282 396
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 9
button-press "CamPoint Info" 1018
click active 338 130
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 10
button-press "CamPoint Info" 1018
click active 328 161
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 11
button-press "CamPoint Info" 1018
click active 317 193
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 12
button-press "CamPoint Info" 1018
click active 306 225
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 13
button-press "CamPoint Info" 1018
click active 295 257
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 14
button-press "CamPoint Info" 1018
click active 284 289
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 15
button-press "CamPoint Info" 1018
click active 273 321
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 16
button-press "CamPoint Info" 1018
click active 263 353
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 17
button-press "CamPoint Info" 1018
click active 253 383
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 18
button-press "CamPoint Info" 1018
click active 309 123
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 19
button-press "CamPoint Info" 1018
click active 298 153
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 20
button-press "CamPoint Info" 1018
click active 287 184
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 21
button-press "CamPoint Info" 1018
click active 276 215
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 22
button-press "CamPoint Info" 1018
click active 266 247
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 23
button-press "CamPoint Info" 1018
click active 255 278
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 24
button-press "CamPoint Info" 1018
click active 245 309
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 25
button-press "CamPoint Info" 1018
click active 235 340
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 26
button-press "CamPoint Info" 1018
click active 225 371
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 27
button-press "CamPoint Info" 1018
click active 281 117
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 28
button-press "CamPoint Info" 1018
click active 270 146
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 29
button-press "CamPoint Info" 1018
click active 260 176
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 30
button-press "CamPoint Info" 1018
click active 249 207
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 31
button-press "CamPoint Info" 1018
click active 238 237
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 32
button-press "CamPoint Info" 1018
click active 228 268
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 33
button-press "CamPoint Info" 1018
click active 218 298
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 34
button-press "CamPoint Info" 1018
click active 208 329
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 35
button-press "CamPoint Info" 1018
click active 199 358
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 36
button-press "CamPoint Info" 1018
click active 255 111
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 37
button-press "CamPoint Info" 1018
click active 244 139
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 38
button-press "CamPoint Info" 1018
click active 233 169
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 39
button-press "CamPoint Info" 1018
click active 223 198
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 40
button-press "CamPoint Info" 1018
click active 212 228
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 41
button-press "CamPoint Info" 1018
click active 202 258
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 42
button-press "CamPoint Info" 1018
click active 193 288
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 43
button-press "CamPoint Info" 1018
click active 183 317
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 44
button-press "CamPoint Info" 1018
click active 174 347
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 45
button-press "CamPoint Info" 1018
click active 230 105
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 46
button-press "CamPoint Info" 1018
click active 219 133
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 47
button-press "CamPoint Info" 1018
click active 209 162
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 48
button-press "CamPoint Info" 1018
click active 198 191
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 49
button-press "CamPoint Info" 1018
click active 188 219
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 50
button-press "CamPoint Info" 1018
click active 179 249
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 51
button-press "CamPoint Info" 1018
click active 169 277
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 52
button-press "CamPoint Info" 1018
click active 160 306
button-press "CamPoint Info" 1018
list-select "CamPoint Info" 1034 53
button-press "CamPoint Info" 1018
click active 151 335
button-press "CamPoint Info" 1018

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

# 5. The viewport through the solved camera over the photograph, with a
#    marker at every point's image position; both rollups.
viewport-view active camera Camera01
render active ${ZT_OUT}/camera-match-left07.png
window-png "CamPoint Info" ${ZT_OUT}/camera-match-point-rollup.png
window-png Lensfit ${ZT_OUT}/camera-match-main-rollup.png
echo "Pictures in ${ZT_OUT}: camera-match-left07.png, camera-match-point-rollup.png, camera-match-main-rollup.png"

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

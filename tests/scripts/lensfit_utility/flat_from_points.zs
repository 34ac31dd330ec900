# "Create Camera" from the points alone on a flat target: the 54 inner
# corners of the chessboard photograph left01.jpg, no camera selected. The
# solve starts from the points' estimate and from the board's homography and
# keeps the better camera; the picture shows the board through it, every
# marker on its corner. Then a camera that is the mirror image of it is
# mended by "Modify Camera". Needs ZT_EXAMPLES and ZT_OUT.
reset
viewport-size active 640 480
viewport-grid active off
viewport-background active ${ZT_EXAMPLES}/chessboard/left01.jpg 2
create CamPoint C01 0 0 0
create CamPoint C02 1 0 0
create CamPoint C03 2 0 0
create CamPoint C04 3 0 0
create CamPoint C05 4 0 0
create CamPoint C06 5 0 0
create CamPoint C07 6 0 0
create CamPoint C08 7 0 0
create CamPoint C09 8 0 0
create CamPoint C10 0 1 0
create CamPoint C11 1 1 0
create CamPoint C12 2 1 0
create CamPoint C13 3 1 0
create CamPoint C14 4 1 0
create CamPoint C15 5 1 0
create CamPoint C16 6 1 0
create CamPoint C17 7 1 0
create CamPoint C18 8 1 0
create CamPoint C19 0 2 0
create CamPoint C20 1 2 0
create CamPoint C21 2 2 0
create CamPoint C22 3 2 0
create CamPoint C23 4 2 0
create CamPoint C24 5 2 0
create CamPoint C25 6 2 0
create CamPoint C26 7 2 0
create CamPoint C27 8 2 0
create CamPoint C28 0 3 0
create CamPoint C29 1 3 0
create CamPoint C30 2 3 0
create CamPoint C31 3 3 0
create CamPoint C32 4 3 0
create CamPoint C33 5 3 0
create CamPoint C34 6 3 0
create CamPoint C35 7 3 0
create CamPoint C36 8 3 0
create CamPoint C37 0 4 0
create CamPoint C38 1 4 0
create CamPoint C39 2 4 0
create CamPoint C40 3 4 0
create CamPoint C41 4 4 0
create CamPoint C42 5 4 0
create CamPoint C43 6 4 0
create CamPoint C44 7 4 0
create CamPoint C45 8 4 0
create CamPoint C46 0 5 0
create CamPoint C47 1 5 0
create CamPoint C48 2 5 0
create CamPoint C49 3 5 0
create CamPoint C50 4 5 0
create CamPoint C51 5 5 0
create CamPoint C52 6 5 0
create CamPoint C53 7 5 0
create CamPoint C54 8 5 0
deselect
utility-open Lensfit
list-select "CamPoint Info" 1034 0
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 244
spinner-type "CamPoint Info" 3029 94
list-select "CamPoint Info" 1034 1
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 274
spinner-type "CamPoint Info" 3029 92
list-select "CamPoint Info" 1034 2
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 306
spinner-type "CamPoint Info" 3029 90
list-select "CamPoint Info" 1034 3
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 338
spinner-type "CamPoint Info" 3029 89
list-select "CamPoint Info" 1034 4
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 372
spinner-type "CamPoint Info" 3029 88
list-select "CamPoint Info" 1034 5
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 406
spinner-type "CamPoint Info" 3029 87
list-select "CamPoint Info" 1034 6
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 442
spinner-type "CamPoint Info" 3029 86
list-select "CamPoint Info" 1034 7
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 478
spinner-type "CamPoint Info" 3029 86
list-select "CamPoint Info" 1034 8
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 514
spinner-type "CamPoint Info" 3029 87
list-select "CamPoint Info" 1034 9
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 245
spinner-type "CamPoint Info" 3029 126
list-select "CamPoint Info" 1034 10
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 275
spinner-type "CamPoint Info" 3029 125
list-select "CamPoint Info" 1034 11
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 306
spinner-type "CamPoint Info" 3029 124
list-select "CamPoint Info" 1034 12
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 339
spinner-type "CamPoint Info" 3029 123
list-select "CamPoint Info" 1034 13
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 372
spinner-type "CamPoint Info" 3029 122
list-select "CamPoint Info" 1034 14
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 407
spinner-type "CamPoint Info" 3029 122
list-select "CamPoint Info" 1034 15
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 442
spinner-type "CamPoint Info" 3029 122
list-select "CamPoint Info" 1034 16
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 478
spinner-type "CamPoint Info" 3029 122
list-select "CamPoint Info" 1034 17
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 514
spinner-type "CamPoint Info" 3029 123
list-select "CamPoint Info" 1034 18
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 245
spinner-type "CamPoint Info" 3029 158
list-select "CamPoint Info" 1034 19
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 275
spinner-type "CamPoint Info" 3029 158
list-select "CamPoint Info" 1034 20
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 307
spinner-type "CamPoint Info" 3029 158
list-select "CamPoint Info" 1034 21
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 339
spinner-type "CamPoint Info" 3029 157
list-select "CamPoint Info" 1034 22
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 372
spinner-type "CamPoint Info" 3029 157
list-select "CamPoint Info" 1034 23
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 407
spinner-type "CamPoint Info" 3029 157
list-select "CamPoint Info" 1034 24
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 442
spinner-type "CamPoint Info" 3029 158
list-select "CamPoint Info" 1034 25
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 478
spinner-type "CamPoint Info" 3029 158
list-select "CamPoint Info" 1034 26
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 514
spinner-type "CamPoint Info" 3029 159
list-select "CamPoint Info" 1034 27
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 246
spinner-type "CamPoint Info" 3029 190
list-select "CamPoint Info" 1034 28
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 276
spinner-type "CamPoint Info" 3029 191
list-select "CamPoint Info" 1034 29
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 307
spinner-type "CamPoint Info" 3029 191
list-select "CamPoint Info" 1034 30
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 339
spinner-type "CamPoint Info" 3029 192
list-select "CamPoint Info" 1034 31
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 373
spinner-type "CamPoint Info" 3029 192
list-select "CamPoint Info" 1034 32
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 407
spinner-type "CamPoint Info" 3029 193
list-select "CamPoint Info" 1034 33
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 442
spinner-type "CamPoint Info" 3029 194
list-select "CamPoint Info" 1034 34
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 477
spinner-type "CamPoint Info" 3029 194
list-select "CamPoint Info" 1034 35
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 513
spinner-type "CamPoint Info" 3029 196
list-select "CamPoint Info" 1034 36
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 247
spinner-type "CamPoint Info" 3029 222
list-select "CamPoint Info" 1034 37
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 277
spinner-type "CamPoint Info" 3029 223
list-select "CamPoint Info" 1034 38
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 308
spinner-type "CamPoint Info" 3029 224
list-select "CamPoint Info" 1034 39
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 340
spinner-type "CamPoint Info" 3029 225
list-select "CamPoint Info" 1034 40
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 373
spinner-type "CamPoint Info" 3029 226
list-select "CamPoint Info" 1034 41
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 407
spinner-type "CamPoint Info" 3029 228
list-select "CamPoint Info" 1034 42
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 441
spinner-type "CamPoint Info" 3029 229
list-select "CamPoint Info" 1034 43
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 477
spinner-type "CamPoint Info" 3029 230
list-select "CamPoint Info" 1034 44
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 512
spinner-type "CamPoint Info" 3029 232
list-select "CamPoint Info" 1034 45
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 249
spinner-type "CamPoint Info" 3029 254
list-select "CamPoint Info" 1034 46
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 278
spinner-type "CamPoint Info" 3029 255
list-select "CamPoint Info" 1034 47
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 308
spinner-type "CamPoint Info" 3029 257
list-select "CamPoint Info" 1034 48
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 340
spinner-type "CamPoint Info" 3029 258
list-select "CamPoint Info" 1034 49
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 373
spinner-type "CamPoint Info" 3029 260
list-select "CamPoint Info" 1034 50
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 406
spinner-type "CamPoint Info" 3029 262
list-select "CamPoint Info" 1034 51
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 441
spinner-type "CamPoint Info" 3029 263
list-select "CamPoint Info" 1034 52
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 475
spinner-type "CamPoint Info" 3029 265
list-select "CamPoint Info" 1034 53
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 510
spinner-type "CamPoint Info" 3029 266
msgbox-clear
button-click Lensfit 1024
msgbox-expect none
expect "55" node-count
expect "Camera001" selection
# The board is 8 x 5 squares; the eye stands 22.5 squares in front of it.
expect "9.6747 0.6413 -22.5377" print Camera001 position
expect "43.7954" print Camera001 fov
expect "0.72" control-print Lensfit 1020 text
viewport-view active camera Camera001
render active ${ZT_OUT}/lensfit_flat_from_points.png

# The same camera's mirror image: the eye reflected through the board's
# plane, every axis reflected and reversed. It sees each corner where the
# camera does, but from behind. "Modify Camera" reflects it back to the
# front as one step, instead of keeping a camera that looks away.
create Camera Mirror 0 0 0
transform Mirror -0.9518 -0.0144 0.3063  0.0352 0.9871 0.1559  -0.3046 0.1592 -0.9391  9.6747 0.6413 22.5377
set Mirror fov 43.7954
select Mirror
msgbox-clear
button-click Lensfit 1023
msgbox-expect none
expect "9.6728 0.6440 -22.5347" print Mirror position
expect "43.8020" print Mirror fov
expect "0.72" control-print Lensfit 1020 text
viewport-view active camera Mirror
render active ${ZT_OUT}/lensfit_mirror_mended.png
utility-close

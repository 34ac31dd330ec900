# Control points that fix no camera: pixels never placed, pixels all on
# one row, every point at one world position, world points on one line.
# "Create Camera" and "Modify Camera" each show why in a message and change
# nothing: no node, no undo step, no change to save, the selected camera
# where it was. Each of these once made a camera at "nan nan nan".

# pixels never placed: every point used, none given an image position.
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
utility-open Lensfit
list-select "CamPoint Info" 1034 0
check-set "CamPoint Info" 1022 1
list-select "CamPoint Info" 1034 1
check-set "CamPoint Info" 1022 1
list-select "CamPoint Info" 1034 2
check-set "CamPoint Info" 1022 1
list-select "CamPoint Info" 1034 3
check-set "CamPoint Info" 1022 1
list-select "CamPoint Info" 1034 4
check-set "CamPoint Info" 1022 1
list-select "CamPoint Info" 1034 5
check-set "CamPoint Info" 1022 1
list-select "CamPoint Info" 1034 6
check-set "CamPoint Info" 1022 1
list-select "CamPoint Info" 1034 7
check-set "CamPoint Info" 1022 1
list-select "CamPoint Info" 1034 8
check-set "CamPoint Info" 1022 1
save ${ZT_OUT}/lensfit_unfit.ztx
msgbox-clear
button-click Lensfit 1024
msgbox-expect "The control points do not fix a camera (their image positions or their places lie in one spot or on one line).  No solution possible." "Lensfit Error"
msgbox-expect none
expect "9" node-count
expect "" selection
expect "no" changed
expect "---" control-print Lensfit 1020 text
create Camera Cam 6 -8 10
select Cam
save ${ZT_OUT}/lensfit_unfit.ztx
button-click Lensfit 1023
msgbox-expect "The control points do not fix a camera (their image positions or their places lie in one spot or on one line).  No solution possible." "Lensfit Error"
msgbox-expect none
expect "6.0000 -8.0000 10.0000" print Cam position
expect "45.0000" print Cam fov
expect "no" changed
expect "10" node-count
utility-close

# pixels all on one row.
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
utility-open Lensfit
list-select "CamPoint Info" 1034 0
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 200
spinner-type "CamPoint Info" 3029 300
list-select "CamPoint Info" 1034 1
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 388
spinner-type "CamPoint Info" 3029 300
list-select "CamPoint Info" 1034 2
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 266
spinner-type "CamPoint Info" 3029 300
list-select "CamPoint Info" 1034 3
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 432
spinner-type "CamPoint Info" 3029 300
list-select "CamPoint Info" 1034 4
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 188
spinner-type "CamPoint Info" 3029 300
list-select "CamPoint Info" 1034 5
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 396
spinner-type "CamPoint Info" 3029 300
list-select "CamPoint Info" 1034 6
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 261
spinner-type "CamPoint Info" 3029 300
list-select "CamPoint Info" 1034 7
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 443
spinner-type "CamPoint Info" 3029 300
list-select "CamPoint Info" 1034 8
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 320
spinner-type "CamPoint Info" 3029 300
save ${ZT_OUT}/lensfit_unfit.ztx
msgbox-clear
button-click Lensfit 1024
msgbox-expect "The control points do not fix a camera (their image positions or their places lie in one spot or on one line).  No solution possible." "Lensfit Error"
msgbox-expect none
expect "9" node-count
expect "" selection
expect "no" changed
expect "---" control-print Lensfit 1020 text
create Camera Cam 6 -8 10
select Cam
save ${ZT_OUT}/lensfit_unfit.ztx
button-click Lensfit 1023
msgbox-expect "The control points do not fix a camera (their image positions or their places lie in one spot or on one line).  No solution possible." "Lensfit Error"
msgbox-expect none
expect "6.0000 -8.0000 10.0000" print Cam position
expect "45.0000" print Cam fov
expect "no" changed
expect "10" node-count
utility-close

# every point at one world position.
reset
viewport-size active 640 480
create CamPoint P1 1 2 3
create CamPoint P2 1 2 3
create CamPoint P3 1 2 3
create CamPoint P4 1 2 3
create CamPoint P5 1 2 3
create CamPoint P6 1 2 3
create CamPoint P7 1 2 3
create CamPoint P8 1 2 3
create CamPoint P9 1 2 3
deselect
utility-open Lensfit
list-select "CamPoint Info" 1034 0
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 200
spinner-type "CamPoint Info" 3029 297
list-select "CamPoint Info" 1034 1
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 388
spinner-type "CamPoint Info" 3029 357
list-select "CamPoint Info" 1034 2
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 266
spinner-type "CamPoint Info" 3029 211
list-select "CamPoint Info" 1034 3
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 432
spinner-type "CamPoint Info" 3029 256
list-select "CamPoint Info" 1034 4
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 188
spinner-type "CamPoint Info" 3029 221
list-select "CamPoint Info" 1034 5
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 396
spinner-type "CamPoint Info" 3029 280
list-select "CamPoint Info" 1034 6
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 261
spinner-type "CamPoint Info" 3029 138
list-select "CamPoint Info" 1034 7
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 443
spinner-type "CamPoint Info" 3029 181
list-select "CamPoint Info" 1034 8
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 320
spinner-type "CamPoint Info" 3029 240
save ${ZT_OUT}/lensfit_unfit.ztx
msgbox-clear
button-click Lensfit 1024
msgbox-expect "The control points do not fix a camera (their image positions or their places lie in one spot or on one line).  No solution possible." "Lensfit Error"
msgbox-expect none
expect "9" node-count
expect "" selection
expect "no" changed
expect "---" control-print Lensfit 1020 text
create Camera Cam 6 -8 10
select Cam
save ${ZT_OUT}/lensfit_unfit.ztx
button-click Lensfit 1023
msgbox-expect "The control points do not fix a camera (their image positions or their places lie in one spot or on one line).  No solution possible." "Lensfit Error"
msgbox-expect none
expect "6.0000 -8.0000 10.0000" print Cam position
expect "45.0000" print Cam fov
expect "no" changed
expect "10" node-count
utility-close

# world points on one line.
reset
viewport-size active 640 480
create CamPoint P1 0 0 1
create CamPoint P2 1 2 0
create CamPoint P3 2 4 -1
create CamPoint P4 3 6 -2
create CamPoint P5 4 8 -3
create CamPoint P6 5 10 -4
create CamPoint P7 6 12 -5
create CamPoint P8 7 14 -6
create CamPoint P9 8 16 -7
deselect
utility-open Lensfit
list-select "CamPoint Info" 1034 0
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 200
spinner-type "CamPoint Info" 3029 297
list-select "CamPoint Info" 1034 1
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 388
spinner-type "CamPoint Info" 3029 357
list-select "CamPoint Info" 1034 2
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 266
spinner-type "CamPoint Info" 3029 211
list-select "CamPoint Info" 1034 3
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 432
spinner-type "CamPoint Info" 3029 256
list-select "CamPoint Info" 1034 4
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 188
spinner-type "CamPoint Info" 3029 221
list-select "CamPoint Info" 1034 5
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 396
spinner-type "CamPoint Info" 3029 280
list-select "CamPoint Info" 1034 6
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 261
spinner-type "CamPoint Info" 3029 138
list-select "CamPoint Info" 1034 7
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 443
spinner-type "CamPoint Info" 3029 181
list-select "CamPoint Info" 1034 8
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 320
spinner-type "CamPoint Info" 3029 240
save ${ZT_OUT}/lensfit_unfit.ztx
msgbox-clear
button-click Lensfit 1024
msgbox-expect "The control points do not fix a camera (their image positions or their places lie in one spot or on one line).  No solution possible." "Lensfit Error"
msgbox-expect none
expect "9" node-count
expect "" selection
expect "no" changed
expect "---" control-print Lensfit 1020 text
create Camera Cam 6 -8 10
select Cam
save ${ZT_OUT}/lensfit_unfit.ztx
button-click Lensfit 1023
msgbox-expect "The control points do not fix a camera (their image positions or their places lie in one spot or on one line).  No solution possible." "Lensfit Error"
msgbox-expect none
expect "6.0000 -8.0000 10.0000" print Cam position
expect "45.0000" print Cam fov
expect "no" changed
expect "10" node-count
utility-close

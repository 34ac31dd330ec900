# The wheel over a view zooms it: a box drawn before, two notches in and
# two back out (the pictures land in ${ZT_OUT}), the view returned as it
# was, bad turns refused, a view looking away from the origin and one
# through a camera.
reset
viewport-size Perspective 640 480
viewport-view Perspective perspective 140 -180 120 0 0 0
viewport-grid Perspective off
create Box wheelbox 0 0 0
set wheelbox length 40
set wheelbox width 40
set wheelbox height 40
expect "362.585 210.666" project Perspective 10 10 10
render Perspective ${ZT_OUT}/wheel-before.png
wheel Perspective 320 240 2
expect "386.998 193.849" project Perspective 10 10 10
render Perspective ${ZT_OUT}/wheel-in.png
wheel Perspective 320 240 -2
expect "362.585 210.666" project Perspective 10 10 10
render Perspective ${ZT_OUT}/wheel-out.png
# Another view zooms on its own.
wheel Top 100 100 1
expect-error "a wheel turn is 1 to 100 notches, negative toward the user" wheel Top 1 1 0
expect-error "a wheel turn is 1 to 100 notches, negative toward the user" wheel Top 1 1 101
# Looking away from the origin: the target is ahead all the same, and a
# turn back returns the view.
viewport-size Left 640 480
viewport-view Left perspective 0 -100 0 0 -200 0
expect "165.490 162.745" project Left 10 -150 5
wheel Left 320 240 3
expect "-6117.919 -2978.959" project Left 10 -150 5
wheel Left 320 240 -3
expect "165.490 162.745" project Left 10 -150 5
# The view through a camera is the camera's: the wheel leaves it.
create Camera wheelcam 0 0 200
viewport-view Front camera wheelcam
expect "360.660 199.340" project Front 10 10 10
wheel Front 320 240 2
expect "360.660 199.340" project Front 10 10 10

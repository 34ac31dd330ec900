# Pixels shown for a point's screen position follow the active viewport's
# size; halves round away from the centre.
reset
viewport-size active 1024 768
create CamPoint A 0 0 0
create CamPoint B 1 0 0
deselect
utility-open Lensfit
check-set "CamPoint Info" 1022 1
# In 1024 x 768 (half width 512) pixel 513 is screen x 1/512, 511 is -1/512.
spinner-type "CamPoint Info" 3028 513
spinner-type "CamPoint Info" 3029 384
list-select "CamPoint Info" 1034 1
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 511
spinner-type "CamPoint Info" 3029 383
# In 512 x 384 (half width 256) they are half a pixel off the centre:
# 256.5 shows 257 and 255.5 shows 255; y is scaled by the half width too.
viewport-size active 512 384
# (The views redraw after a resize; the markers then see the new size.)
render active ${ZT_OUT}/lensfit_conversions.png
expect "255" spinner-value "CamPoint Info" 3028
expect "191" spinner-value "CamPoint Info" 3029
list-select "CamPoint Info" 1034 0
expect "257" spinner-value "CamPoint Info" 3028
expect "192" spinner-value "CamPoint Info" 3029
# In 640 x 480 the left edge is pixel 0 and stays 0 in another size's
# left edge: the position is stored as screen x -1.
viewport-size active 640 480
render active ${ZT_OUT}/lensfit_conversions.png
spinner-type "CamPoint Info" 3028 0
spinner-type "CamPoint Info" 3029 480
viewport-size active 320 240
render active ${ZT_OUT}/lensfit_conversions.png
expect "0" spinner-value "CamPoint Info" 3028
expect "240" spinner-value "CamPoint Info" 3029
# Closed before the host ends, so that the utility lets go of its controls.
utility-close

# CamPoints in the viewports: a rendered picture with several points (the
# selected one's tripod white, the others grey, every marker yellow),
# picking and region selection, and both rollups drawn to pictures.
reset
viewport-grid Perspective off
viewport-view Perspective perspective 150 -200 120 20 20 10 45
create CamPoint origin 0 0 0
create CamPoint east 60 0 0
create CamPoint north 0 60 0
create CamPoint high 0 0 60
create CamPoint far 60 60 0
expect "395.685 314.988" project Perspective 60 0 0
select east
render Perspective ${ZT_OUT}/lensfit_campoint_viewport.png

# A click within four pixels of a marker picks its point; beside it, none.
expect "east" pick Perspective 396 315
expect "east" pick Perspective 399 312
expect "(none)" pick Perspective 380 335
expect "high" pick Perspective 236 108

# A crossing box takes what it touches; a window box that holds a marker
# takes its point.
expect "origin north" hit-test Perspective box 230 210 340 280 crossing
expect "far" hit-test Perspective box 455 240 470 258 crossing
expect "(none)" hit-test Perspective box 500 400 600 470 crossing

# A hidden tripod: only the marker is drawn and picked.
expect "far" pick Perspective 465 215
select far
modify-open
check-set "Lensfit Point" 1046 0
modify-close
expect "(none)" pick Perspective 465 215
expect "far" pick Perspective 463 249
select east
render Perspective ${ZT_OUT}/lensfit_campoint_viewport_hidden.png

# The rollups, as the create panel shows them.
create-pick CamPoint
expect "Keyboard Entry\nLensfit Point" rollups
window-png "Lensfit Point" ${ZT_OUT}/lensfit_campoint_parameters_rollup.png
window-png "Keyboard Entry" ${ZT_OUT}/lensfit_campoint_keyboard_rollup.png
create-leave

# Shaded boxes from straight above and from the side: the nearer of two
# overlapping boxes shows and is picked whichever was made first, a click
# in the middle of a face picks and selects its box, and a camera and a
# control point under a box are hidden by it and not picked, while the
# same above the box are. The pictures land in ${ZT_OUT}.
reset
viewport-grid Top off
viewport-view Top perspective 0 0 100 0 0 0 90
create Box tall 12 0 0
set tall length 20
set tall width 20
set tall height 20
create Box low 0 0 0
expect "336.000 240.000" project Top 4 0 20
expect "tall" pick Top 336 240
expect "tall low" hit-test Top point 336 240
expect "low" pick Top 310 240
expect "(none)" pick Top 100 100

# The middle of a face selects its box as a click would.
click Top 310 240
expect "low" selection
render Top ${ZT_OUT}/viewport_overlapping_boxes.png

# Inside a box of 40, a camera's lines and a control point's marker are
# hidden, and a click on the hidden lines picks the box; the point's
# tripod, which the point draws without the depth test, shows and is
# picked. Above the box the camera is picked again, and beside or above
# it the points are.
reset
viewport-grid Perspective off
viewport-view Perspective perspective 120 -160 110 0 0 20 45
create Box block 0 0 0
set block length 40
set block width 40
set block height 40
create Camera inside 0 0 30
create CamPoint under 0 0 10
create CamPoint aside 50 0 10
render Perspective ${ZT_OUT}/viewport_hidden_lines.png
expect "320.000 271.533" project Perspective 0 0 10
expect "under" pick Perspective 320 271
# The corner of the camera's pyramid, inside the box.
expect "335.671 327.904" project Perspective 12.4 -9.3 0
expect "block" pick Perspective 336 328
# Above the box, the same camera's lines show and are picked.
place inside 0 0 80
expect "337.333 155.126" project Perspective 12.4 -9.3 50
expect "inside" pick Perspective 337 155
expect "477.612 324.441" project Perspective 50 0 10
expect "aside" pick Perspective 478 324
place under 0 0 50
expect "320.000 137.901" project Perspective 0 0 50
expect "under" pick Perspective 320 138
render Perspective ${ZT_OUT}/viewport_point_above.png

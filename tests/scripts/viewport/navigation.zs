# A free view panned and orbited as the page's drags do it: a pan moves the
# scene under the pointer by the pixels dragged, an orbit keeps the target
# in the middle of the window and goes back when turned back, the view
# never turns over at the top, and a view through a camera is refused.
reset
viewport-size Perspective 640 480
viewport-view Perspective perspective 0 -100 0 0 0 0 90
expect-near 0.01 "320.000 240.000" project Perspective 0 0 0
viewport-pan Perspective 40 -20
expect-near 0.01 "360.000 220.000" project Perspective 0 0 0
viewport-pan Perspective -40 20
expect-near 0.01 "320.000 240.000" project Perspective 0 0 0

# Around the target (the origin, straight ahead): the origin stays in the
# middle, a point beside it moves, and the turn back returns it.
expect-near 0.01 "384.000 240.000" project Perspective 20 0 0
viewport-orbit Perspective 30 20
expect-near 0.01 "320.000 240.000" project Perspective 0 0 0
viewport-orbit Perspective 0 -20
viewport-orbit Perspective -30 0
expect-near 0.01 "384.000 240.000" project Perspective 20 0 0
viewport-orbit Perspective 0 200
expect-near 0.01 "320.000 240.000" project Perspective 0 0 0

create Camera cam 0 -50 0
viewport-view Perspective camera cam
expect-error "looks through a camera" viewport-pan Perspective 1 1
expect-error "looks through a camera" viewport-orbit Perspective 10 0
expect-error "no viewport" viewport-pan Nowhere 1 1

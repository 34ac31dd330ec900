# Creating CamPoints with the mouse in the Top viewport: the first press
# places the point, moves drag it, the release ends the creation; object
# snapping catches an existing point but never the one being placed.
reset
viewport-active Top
create-pick CamPoint
expect "Keyboard Entry\nLensfit Point" rollups
expect "1" control-print "Lensfit Point" 1046 checked
expect "20.000" spinner-value "Lensfit Point" 1044

# Press, two moves, release: the node lands under the release, on the
# construction plane, named after the class and selected.
expect "31.0660 15.5330 0.0000" screen-to-world Top 400 200
mouse-down Top 320 240
mouse-move Top 360 220
mouse-move Top 380 210
mouse-up Top 400 200
expect "CamPoint001 (Lensfit Point) selected" tree
expect "31.0660 15.5330 0.0000" print CamPoint001 position
expect "[1.0000 0.0000 0.0000] [0.0000 1.0000 0.0000] [0.0000 0.0000 1.0000] [31.0660 15.5330 0.0000]" print CamPoint001 transform
expect "Create" undo-labels

# A click is a press and a release at one place.
click Top 100 100
expect "-85.4315 54.3655 0.0000" print CamPoint002 position

# A right click during the drag aborts it: no node.
mouse-down Top 200 300
mouse-move Top 210 310
right-click Top 210 310
expect "2" node-count

# With object snapping a click near the first point lands exactly on it,
# though the grid would put it elsewhere.
snap on
snap objects on
expect "31.0660 15.5330 0.0000 at 400 200" snap-point Top 403 204
click Top 403 204
expect "31.0660 15.5330 0.0000" print CamPoint003 position

# A drag that starts on the first point follows the mouse away from it and
# ends where the button is released.
mouse-down Top 400 200
mouse-move Top 402 202
mouse-move Top 404 204
mouse-up Top 480 260
expect "62.1320 -7.7665 0.0000" print CamPoint004 position
snap off

# Leaving the class takes both rollups away.
create-leave
expect "(none)" rollups
expect "4" node-count
undo
expect "3" node-count

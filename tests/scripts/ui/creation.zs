# Creating markers in the creation panel: with the mouse (two points: the
# press places it, the release ends it), from the keyboard-entry rollup,
# with snapping onto another marker; then picking, hit testing and the
# modify panel. The view looks straight down from 200 units with a
# 90-degree field of view: pixel (320, 240) is the origin and 160 pixels
# are 100 units.
load-plugin ${ZT_TEST_BIN}/uiplugin.dlu
viewport-view Perspective perspective 0 0 200 0 0 0 90
create-pick "UI Marker"
expect "UI Marker" create-current
expect "Marker Entry" rollups
expect "class 8 id 0xC4EA7E" mode

click Perspective 320 240
drag Perspective 470 250 480 240
expect "Marker001 (UI Marker)\nMarker002 (UI Marker) selected" tree
expect "0.0000 0.0000 0.0000" print Marker001 position
expect "100.0000 0.0000 0.0000" print Marker002 position
expect "Create\nCreate" undo-labels

# Keyboard entry: the rollup's fields and its Create button.
spinner-type "Marker Entry" 3020 5
spinner-type "Marker Entry" 3022 -10
button-press "Marker Entry" 1002
expect "5.0000 -10.0000 0.0000" print Marker003 position
button-press "Marker Entry" 1002
expect "5.0000 -10.0000 0.0000" print Marker004 position

# Snapping: a click 5 pixels from Marker002 lands on it.
snap on
click Perspective 484 243
expect "100.0000 0.0000 0.0000" print Marker005 position
expect "0.0000 0.0000 0.0000 at 320 240" snap-point Perspective 322 238
snap grid 10
snap objects off
expect "10.0000 -10.0000 0.0000 at 336 256" snap-point Perspective 338 255
snap off

# An aborted creation makes no node.
mouse-down Perspective 100 100
mouse-abort
expect "5" node-count

# Picking and hit testing through the objects' own hit test.
expect "Marker001" pick Perspective 322 238
expect "(none)" pick Perspective 100 100
expect "Marker001 Marker003 Marker004" hit-test Perspective box 300 220 400 260
expect "Marker002 Marker005" hit-test Perspective point 478 242

create-leave
expect "(none)" rollups
expect "class 2 id 0x5E1EC7" mode

# A click with the select mode selects the node under the mouse (of two
# on the same spot, the one drawn last, on top).
click Perspective 480 240
expect "Marker005" selection
modify-open
expect "Marker005" modify-current
select Marker001
expect "Marker001" modify-current
modify-close
expect "(none)" modify-current

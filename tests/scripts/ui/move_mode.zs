# The host's move mode: a drag from a box moves it on the construction
# plane as one undo step "Move" (selecting it first), a drag over empty
# space with nothing selected moves nothing, Escape during a drag puts the
# box back, and the select mode clicks again once the mode is left.
reset
viewport-size Top 640 480
viewport-grid Top off
viewport-view Top perspective 0 0 100 0 0 0 90
create Box box 0 0 0
move-mode on
expect "class 3 id 0x30E7E" mode
drag Top 320 240 384 240
expect "box" selection
expect-near 0.01 "20.0000 0.0000 0.0000" print box position
expect "Move\nCreate" undo-labels
undo
expect-near 0.01 "0.0000 0.0000 0.0000" print box position

deselect
drag Top 100 100 200 100
expect-near 0.01 "0.0000 0.0000 0.0000" print box position

mouse-down Top 320 240
mouse-move Top 400 300
mouse-abort Top
expect-near 0.01 "0.0000 0.0000 0.0000" print box position

move-mode off
expect "class 2 id 0x5E1EC7" mode
expect-error "on or off" move-mode sideways

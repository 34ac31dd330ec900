# Scene files dragged from the browser into the view: merged at once, the
# merged objects follow the mouse and stay where the button is released
# inside the view, one undo step "Drag"; released outside the view or
# aborted, they go again and leave no step. A file that cannot be merged is
# named in one message. The drive (make_browser_tree) has C:\art\scenes,
# where this script saves yard.ztx and writes broken.ztx, a text file.
file-write ${ZT_OUT}/dropkit_drop_scene_drive/art/scenes/broken.ztx "not a scene\n"
reset
create Box crate 0 0 0
create Box shed 30 0 0
create Camera watcher 0 -60 40
save ${ZT_OUT}/dropkit_drop_scene_drive/art/scenes/yard.ztx
reset
create Box post -60 0 0
viewport-view Perspective perspective 0 -200 120 0 0 0 45
create-pick Drag
tree-expand "Object List" 1261 C:
tree-expand "Object List" 1261 C:/art
tree-expand "Object List" 1261 C:/art/scenes

# Released inside. The drag's first point is the viewport's corner, where
# the merged objects are placed; they replace the selection.
tree-drag "Object List" 1261 C:/art/scenes/yard.ztx
expect "crate\nshed\nwatcher" selection
expect "-200.3397 292.0428 0.0000" screen-to-world Perspective 0 0
expect "-200.3397 292.0428 0.0000" print crate position
mouse-move Perspective 200 200
expect "arrow" cursor-print
mouse-move Perspective 320 240
expect "0.0000 0.0000 0.0000" print crate position
expect "30.0000 0.0000 0.0000" print shed position
expect "0.0000 -60.0000 40.0000" print watcher position
mouse-up Perspective 320 240
expect "post (Box)\ncrate (Box) selected\nshed (Box) selected\nwatcher (Camera) selected" tree
expect "Drag\nCreate" undo-labels
render Perspective ${ZT_OUT}/dropkit-drop-scene-inside.png
undo
expect "post (Box)" tree
redo
expect "post (Box)\ncrate (Box) selected\nshed (Box) selected\nwatcher (Camera) selected" tree
expect "0.0000 0.0000 0.0000" print crate position

# Released outside: the second crate and shed go again, nothing to undo.
tree-drag "Object List" 1261 C:/art/scenes/yard.ztx
expect "post (Box)\ncrate (Box)\nshed (Box)\nwatcher (Camera)\ncrate (Box) selected\nshed (Box) selected\nwatcher (Camera) selected" tree
mouse-move Perspective 640 240
expect "dropkit.dlo:170" cursor-print
mouse-move Perspective 639 240
expect "arrow" cursor-print
mouse-move Perspective 700 240
mouse-up Perspective 700 240
expect "arrow" cursor-print
expect "post (Box)\ncrate (Box)\nshed (Box)\nwatcher (Camera)" tree
expect "Drag\nCreate" undo-labels
render Perspective ${ZT_OUT}/dropkit-drop-scene-outside.png
undo
expect "post (Box)" tree
redo
expect "4" node-count

# Aborted: the same.
tree-drag "Object List" 1261 C:/art/scenes/yard.ztx
mouse-move Perspective 100 300
expect "7" node-count
mouse-abort Perspective
expect "4" node-count
expect "Drag\nCreate" undo-labels
undo
expect "1" node-count
redo
expect "4" node-count

# A file that is no scene: one message naming it, nothing added.
tree-drag "Object List" 1261 C:/art/scenes/broken.ztx
msgbox-expect "The scene file C:\\art\\scenes\\broken.ztx could not be merged; nothing was added." "Drag"
msgbox-expect none
mouse-move Perspective 300 200
mouse-up Perspective 300 200
msgbox-expect none
expect "4" node-count
expect "Drag\nCreate" undo-labels

# Refused by the host, the drag merges nothing; the next press in the view
# is its first point.
refuse-actions on
tree-drag "Object List" 1261 C:/art/scenes/yard.ztx
expect "4" node-count
refuse-actions off
mouse-up Perspective 10 10
mouse-down Perspective 320 240
expect "7" node-count
mouse-up Perspective 320 240
expect "Drag\nDrag\nCreate" undo-labels
undo
expect "4" node-count

# Leaving the class in the middle of a drop takes the merged objects away
# and leaves no step open: undo still works.
tree-drag "Object List" 1261 C:/art/scenes/yard.ztx
mouse-move Perspective 300 200
expect "7" node-count
create-leave
expect "4" node-count
expect "Drag\nCreate" undo-labels
undo
expect "1" node-count

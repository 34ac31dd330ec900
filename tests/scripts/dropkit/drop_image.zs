# Image files dragged from the browser onto objects: the drag makes a
# material showing the image; over a box the cursor is the ball and arrow,
# over a camera or empty space the circle with a bar; released over an
# object the object takes the material (a camera too), one undo step "Drag
# Material"; released over empty space or aborted, no object has it.
reset
create Box wall 0 0 0
set wall length 60
set wall width 60
set wall height 20
create Camera eye -70 0 20
# Opened again, the scene starts with no undo history.
save ${ZT_OUT}/dropkit_drop_image_start.ztx
open ${ZT_OUT}/dropkit_drop_image_start.ztx
viewport-view Perspective perspective 0 -200 120 0 0 0 45
create-pick Drag
tree-expand "Object List" 1261 C:
tree-expand "Object List" 1261 C:/art
tree-expand "Object List" 1261 C:/art/photos
expect "" undo-labels

# Onto the middle of the box's front face.
tree-drag "Object List" 1261 C:/art/photos/board.jpg
mouse-move Perspective 560 400
expect "dropkit.dlo:170" cursor-print
mouse-move Perspective 700 265
expect "dropkit.dlo:170" cursor-print
mouse-move Perspective 320 265
expect "dropkit.dlo:171" cursor-print
mouse-up Perspective 320 265
expect "arrow" cursor-print
expect-match "material board.jpg\nflags 0x8\ndisplayed diffuse\nslot diffuse\ntexture board.jpg texture\nmap board.jpg\nactive 1\nchannel 1\nu-offset 0\nv-offset 0\nu-tiling 1\nv-tiling 1(.|\n)*" material-print wall
expect "Drag Material" undo-labels
render Perspective ${ZT_OUT}/dropkit-drop-image-box.png
undo
expect "" undo-labels
expect "no material" material-print wall
redo
expect "Drag Material" undo-labels
expect "board.jpg" material-print wall material

# Onto the camera: the cursor says no, the camera takes it all the same.
tree-drag "Object List" 1261 C:/art/photos/board.png
mouse-move Perspective 60 160
expect "dropkit.dlo:170" cursor-print
mouse-up Perspective 60 160
expect "board.png" material-print eye material
expect "board.jpg" material-print wall material
expect "Drag Material\nDrag Material" undo-labels
undo
expect "no material" material-print eye
redo
expect "board.png" material-print eye material

# Onto empty space, and aborted: no object takes the material.
tree-drag "Object List" 1261 C:/art/photos/board.gif
mouse-move Perspective 560 400
mouse-up Perspective 560 400
expect "board.jpg" material-print wall material
expect "board.png" material-print eye material
# The step holds the material's making alone.
expect "Drag Material\nDrag Material\nDrag Material" undo-labels
tree-drag "Object List" 1261 C:/art/photos/board.bmp
mouse-move Perspective 320 296
expect "dropkit.dlo:171" cursor-print
mouse-abort Perspective
expect "arrow" cursor-print
expect "board.jpg" material-print wall material
expect "Drag Material\nDrag Material\nDrag Material" undo-labels
render Perspective ${ZT_OUT}/dropkit-drop-image-after.png

# Leaving the class in the middle of a drop: no step left open, nothing
# given; undo still works.
tree-drag "Object List" 1261 C:/art/photos/board.tif
mouse-move Perspective 320 265
create-leave
expect "Drag Material\nDrag Material\nDrag Material" undo-labels
expect "board.jpg" material-print wall material
undo 3
expect "no material" material-print wall

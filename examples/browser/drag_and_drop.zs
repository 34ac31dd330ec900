# The browser of the dropkit plug-in, driven as a user drives it, after the
# camera match. Needs ZT_EXAMPLES (the examples folder) and ZT_OUT (a folder
# for the pictures, the settings, the thumbnail cache and a copy of
# board.tga); see README.md for the command line.

# 1. The browser's settings file names two folders: the examples and a
#    folder holding board.tga, a copy of examples/browser/board-photo.tga (a
#    TGA copy of a photograph), so that saving coordinates into it leaves
#    the examples as they are. The
#    settings and the thumbnail cache go to ZT_OUT.
reset
host-folder 9 ${ZT_OUT}/browser/settings
host-folder 12 ${ZT_OUT}/browser/cache
file-copy ${ZT_EXAMPLES}/browser/board-photo.tga ${ZT_OUT}/browser/photos/board.tga
file-write ${ZT_OUT}/browser/settings/dropkit.ini "[UI]\nUse Thumbnails=1\n[Object Directories]\nCount=2\nDIR_0=Z:${ZT_EXAMPLES}\nDIR_1=Z:${ZT_OUT}/browser/photos\n"

# 2. A box to drop onto, seen from above and in front.
viewport-active Perspective
viewport-size Perspective 640 480
viewport-grid Perspective on 10
create Box box 0 0 0
set box length 40
set box width 40
set box height 40
viewport-view Perspective perspective 60 -130 100 -5 0 10 45

# 3. "Drag" picked in the creation panel shows the "Object List" page; the
#    worker makes the thumbnails. The panel is drawn as the user sees it.
create-pick Drag
wait-threads
tree-expand "Object List" 1261 examples
tree-expand "Object List" 1261 examples/browser
tree-expand "Object List" 1261 examples/chessboard
tree-expand "Object List" 1261 photos
tree-select "Object List" 1261 photos/board.tga
window-png "Object List" ${ZT_OUT}/browser-panel.png
echo "Browser tree:"
tree-print "Object List" 1261

# 4. The photograph dragged from the tree onto the box's front face: the
#    box takes a material named after the file, showing it.
tree-drag "Object List" 1261 photos/board.tga
mouse-move Perspective 300 300
mouse-move Perspective 330 290
mouse-up Perspective 330 290
echo "Dropped onto the box:"
material-print box material
render Perspective ${ZT_OUT}/browser-textured-box.png

# 5. The texture repeated twice each way and turned by 30 degrees, then the
#    box selected and "   Save TGA File Material Coordinate" pressed: the
#    13 values go into the TGA copy (a record, a directory, a footer: 90
#    bytes more).
texture-set box u-tiling 2
texture-set box v-tiling 2
texture-set box w-angle 30
render Perspective ${ZT_OUT}/browser-tiled-box.png
select box
button-click "Object List" "   Save TGA File Material Coordinate"
msgbox-expect none
echo "board.tga before and after saving its coordinates (bytes):"
file-size ${ZT_EXAMPLES}/browser/board-photo.tga
file-size ${ZT_OUT}/browser/photos/board.tga

# 6. The material taken off with undo (the selection, the three changes
#    and the drop).
undo 5
echo "After undo:"
material-print box

# 7. The TGA dropped again: its texture comes with the saved coordinates.
tree-drag "Object List" 1261 photos/board.tga
mouse-move Perspective 330 290
mouse-up Perspective 330 290
echo "Dropped again, coordinates read from the file:"
material-print box u-tiling
material-print box v-tiling
material-print box w-angle
render Perspective ${ZT_OUT}/browser-restored-box.png

# 8. A scene file dragged in: its objects follow the mouse and stay where
#    the button is released.
tree-drag "Object List" 1261 examples/browser/crate.ztx
mouse-move Perspective 250 380
mouse-move Perspective 180 360
mouse-up Perspective 180 360
echo "Merged crate at:"
print crate position
render Perspective ${ZT_OUT}/browser-merged-crate.png
create-leave
echo "Pictures in ${ZT_OUT}: browser-panel.png, browser-textured-box.png, browser-tiled-box.png, browser-restored-box.png, browser-merged-crate.png"

# The panel's Save button writes the selected box's texture coordinates
# into the TGA file its texture shows, found in the browser's image folders
# (C:\art\photos holds corner.tga, a plain TGA image of 76818 bytes);
# dropping the file again from the browser restores them bit for bit.
let photos ${ZT_OUT}/dropkit_export_coordinates_drive/art/photos
create-pick Drag
wait-threads
expect "76818" file-size ${photos}/corner.tga
create Box box 0 0 0
set box length 40
set box width 40
set box height 40
material-new box corner.tga
texture-set box channel -7
texture-set box u-tiling 2.5
texture-set box v-tiling 3
texture-set box w-angle 30
viewport-view Perspective perspective 60 -80 70 0 0 10 45
render Perspective ${ZT_OUT}/dropkit-export-coordinates.png
# Values that only survive as bit patterns.
texture-set box u-offset -0
texture-set box v-offset bits 7FA00001
texture-set box blur bits 00000001
texture-set box noise-levels 0x7FFFFFFF
select box
button-click "Object List" "   Save TGA File Material Coordinate"
msgbox-expect none
# Case D: record at 76818, a directory of one entry at 76870, the footer.
expect "76908" file-size ${photos}/corner.tga
expect "f9 ff ff ff 00 00 00 80 01 00 a0 7f 00 00 20 40 00 00 40 40 00 00 00 00 00 00 00 00 00 00 f0 41 01 00 00 00 00 00 00 00 ff ff ff 7f 00 00 80 3f 03 00 00 00" file-bytes ${photos}/corner.tga 76818 52
expect "01 00 dc 52 12 2c 01 00 34 00 00 00" file-bytes ${photos}/corner.tga 76870 12
expect "00 00 00 00 46 2c 01 00 54 52 55 45 56 49 53 49 4f 4e 2d 58 46 49 4c 45 2e 00" file-bytes ${photos}/corner.tga 76882 26
# Saved again after a change: case A, only the record changes.
texture-set box u-tiling 4
button-click "Object List" "   Save TGA File Material Coordinate"
msgbox-expect none
expect "76908" file-size ${photos}/corner.tga
expect "00 00 80 40" file-bytes ${photos}/corner.tga 76830 4
expect "01 00 dc 52 12 2c 01 00 34 00 00 00" file-bytes ${photos}/corner.tga 76870 12
# Dropped again onto the box, once an untextured material replaced its
# own, the file gives the new texture every value back bit for bit.
material-new box
expect "none" material-print box displayed
tree-expand "Object List" 1261 C:
tree-expand "Object List" 1261 C:/art
tree-expand "Object List" 1261 C:/art/photos
expect "box" pick Perspective 320 240
tree-drag "Object List" 1261 C:/art/photos/corner.tga
mouse-move Perspective 320 240
mouse-up Perspective 320 240
expect "material corner.tga\nflags 0x8\ndisplayed diffuse\nslot diffuse\ntexture corner.tga texture\nmap corner.tga\nactive 1\nchannel 0xFFFFFFF9\nu-offset 0x80000000\nv-offset 0x7FA00001\nu-tiling 0x40800000\nv-tiling 0x40400000\nu-angle 0x00000000\nv-angle 0x00000000\nw-angle 0x41F00000\nblur 0x00000001\nblur-offset 0x00000000\nnoise-levels 0x7FFFFFFF\nnoise-amount 0x3F800000\ntiling-flags 0x00000003" material-print box hex
expect-match "Drag Material\n(.|\n)*" undo-labels
undo
expect "none" material-print box displayed
redo
expect "0x40800000" material-print box u-tiling hex
# A texture whose file is not a .TGA file.
create Box other 60 0 0
material-new other board.png
select other
button-click "Object List" "   Save TGA File Material Coordinate"
msgbox-expect "Data can only be saved to .TGA files." "Material coordinates to .TGA"
create-leave

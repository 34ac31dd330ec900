# A textured box: a material made from the chessboard photograph, shown on
# every face once at tiling 1, then tiled, turned, clamped and mirrored
# through the texture's coordinate values, each change one undo step and
# each rendered to a PNG in ${ZT_OUT} for a person to look at. A texture
# whose file is missing draws the box in its plain colour, and picking
# works over the textured faces.
reset
viewport-grid Perspective off
viewport-view Perspective perspective 70 -90 80 0 0 15 45
create Box box 0 0 0
set box length 30
set box width 30
set box height 30
material-new box ${ZT_EXAMPLES}/chessboard/left07.jpg
expect "0x8" material-print box flags
render Perspective ${ZT_OUT}/viewport_texture_plain.png
expect "box" pick Perspective 320 240

texture-set box u-tiling 2
texture-set box v-tiling 3
render Perspective ${ZT_OUT}/viewport_texture_tiled.png
texture-set box w-angle 30
render Perspective ${ZT_OUT}/viewport_texture_turned.png
texture-set box u-offset 0.25
render Perspective ${ZT_OUT}/viewport_texture_offset.png
# Without tiling the image's edges stretch over the rest of each face.
texture-set box tiling-flags 0
render Perspective ${ZT_OUT}/viewport_texture_clamped.png
# Mirrored in both directions: neighbouring copies meet edge to edge.
texture-set box tiling-flags 12
texture-set box w-angle 0
texture-set box u-offset 0
render Perspective ${ZT_OUT}/viewport_texture_mirrored.png
expect-match "Texture Value\nTexture Value\nTexture Value\nTexture Value(.|\n)*" undo-labels
undo 8
expect "1" material-print box u-tiling
expect "3" material-print box tiling-flags

# A missing image: the faces in the material's own colour (grey), and
# still picked; a material without an image likewise.
material-new box ${ZT_OUT}/no-such-picture.jpg
render Perspective ${ZT_OUT}/viewport_texture_missing.png
expect "box" pick Perspective 320 240
undo
render Perspective ${ZT_OUT}/viewport_texture_undone.png
material-new box
render Perspective ${ZT_OUT}/viewport_texture_none.png

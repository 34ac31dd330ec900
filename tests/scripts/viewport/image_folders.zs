# A texture named by a bare file name is found in the image folders the
# browser announced, in their order, and never in the current folder: the
# browser's settings name examples/chessboard, whose left07.jpg the box
# then shows; a picture that lies only in the current folder is not used
# (the box stays in its material's grey). The pictures land in ${ZT_OUT}.
reset
host-folder 9 ${ZT_OUT}/viewport_image_folders/settings
file-write ${ZT_OUT}/viewport_image_folders/settings/dropkit.ini "[Object Directories]\nCount=1\nDIR_0=${ZT_EXAMPLES}/chessboard\n"
create-pick Drag
wait-threads
expect-match ".*chessboard" image-folders
create-leave

viewport-grid Perspective off
viewport-view Perspective perspective 70 -90 80 0 0 15 45
create Box box 0 0 0
set box length 30
set box width 30
set box height 30
material-new box left07.jpg
expect "left07.jpg" material-print box map
render Perspective ${ZT_OUT}/viewport_bare_name.png

# A picture only in the current folder.
folder-make ${ZT_OUT}/viewport_image_folders/here
current-folder ${ZT_OUT}/viewport_image_folders/here
bitmap-resize ${ZT_EXAMPLES}/chessboard/left07.jpg 64 48 ${ZT_OUT}/viewport_image_folders/here/only_here.png
material-new box only_here.png
render Perspective ${ZT_OUT}/viewport_current_folder.png

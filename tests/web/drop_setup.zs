# The scene of the drop test: a box in front of the view and the browser's
# "Object List" showing the chessboard folder (no thumbnails, so the tree
# is complete at once).
reset
host-folder 9 ${ZT_OUT}/web-drop-settings
file-write ${ZT_OUT}/web-drop-settings/dropkit.ini "[UI]\nUse Thumbnails=0\n[Object Directories]\nCount=1\nDIR_0=Z:${ZT_EXAMPLES}/chessboard\n"
create Box wall 0 0 0
set wall length 60
set wall width 60
set wall height 20
viewport-view Perspective perspective 0 -200 120 0 0 0 45
create-pick Drag
tree-expand "Object List" 1261 chessboard

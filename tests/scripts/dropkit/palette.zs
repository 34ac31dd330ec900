# An 8-bit display: the image list holds pictures of the display's depth,
# and each thumbnail is drawn through the host's display port onto the
# display's palette.
display-depth 8
create-pick Drag
wait-threads
tree-expand "Object List" 1261 E:
tree-expand "Object List" 1261 E:/chessboard
tree-expand "Object List" 1261 art
tree-expand "Object List" 1261 art/photos
expect "- E: image=4,4\n  - chessboard image=4,4\n    . left01.jpg image=5,5\n    . left07.jpg image=6,6" tree-print "Object List" 1261 
window-png "Object List" ${ZT_OUT}/dropkit-browser-8bit.png
imagelist-png "Object List" 1261 ${ZT_OUT}/dropkit-browser-8bit-images.png
create-leave
display-depth 32

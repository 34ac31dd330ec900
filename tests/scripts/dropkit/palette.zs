# An 8-bit display: the image list holds pictures of the display's depth,
# and each thumbnail is drawn through the host's display port onto the
# display's palette.
display-depth 8
create-pick Drag
wait-threads
tree-expand "Object List" 1261 chessboard
tree-expand "Object List" 1261 C:
tree-expand "Object List" 1261 C:/art
tree-expand "Object List" 1261 C:/art/photos
expect "- chessboard image=4,4\n  . left01.jpg image=5,5\n  . left07.jpg image=6,6\n- C: image=4,4\n  - art image=4,4\n    - photos image=4,4\n      + deeper image=3,3\n        . inside.png image=7,7\n      . board.bmp image=8,8\n      . board.gif image=9,9\n      . board.jpg image=10,10\n      . board.png image=11,11\n      . board.tif image=12,12\n      . broken.jpg image=0,0\n      . corner.icb image=13,13\n      . corner.ras image=14,14\n      . corner.tga image=15,15\n      . corner.vda image=16,16\n      . corner.vst image=17,17\n    . scenes image=3,3\n  + zentrax image=3,3\n    . settings image=3,3" tree-print "Object List" 1261
window-png "Object List" ${ZT_OUT}/dropkit-browser-8bit.png
imagelist-png "Object List" 1261 ${ZT_OUT}/dropkit-browser-8bit-images.png
create-leave
display-depth 32

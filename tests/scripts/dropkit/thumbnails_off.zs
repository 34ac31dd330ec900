# "Use Thumbnails" set to 0: the tree has no image list, no item has a
# picture, nothing is made or cached, and the tree is the same as with
# pictures.
create-pick Drag
wait-threads
tree-expand "Object List" 1261 C:
tree-expand "Object List" 1261 C:/art
tree-expand "Object List" 1261 C:/art/photos
expect "+ chessboard image=0,0\n  . left01.jpg image=0,0\n  . left07.jpg image=0,0\n- C: image=0,0\n  - art image=0,0\n    - photos image=0,0\n      + deeper image=0,0\n        . inside.png image=0,0\n      . board.bmp image=0,0\n      . board.gif image=0,0\n      . board.jpg image=0,0\n      . board.png image=0,0\n      . board.tif image=0,0\n      . broken.jpg image=0,0\n      . corner.icb image=0,0\n      . corner.ras image=0,0\n      . corner.tga image=0,0\n      . corner.vda image=0,0\n      . corner.vst image=0,0\n    . scenes image=0,0\n  + zentrax image=0,0\n    . settings image=0,0" tree-print "Object List" 1261
expect-error "no image list" imagelist-png "Object List" 1261 ${ZT_OUT}/dropkit-off.png
expect-error "cannot be read" file-size ${ZT_OUT}/dropkit_thumbnails_off_drive/zentrax/cache/dropkit/cache/b42f9b54.bmp
window-png "Object List" ${ZT_OUT}/dropkit-browser-off.png
create-leave

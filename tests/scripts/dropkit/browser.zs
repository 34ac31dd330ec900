# The browser as a user meets it: picking "Drag" in the creation panel
# shows the "Object List" page with the tree of the folders the settings
# name: E:\chessboard (drive E: stands for examples/) and the drive root C:\
# (made by make_browser_tree: photographs in every image format, a broken
# one, hidden folders, a link loop), and makes the drop mode current. The worker fills in
# the thumbnails; the panel and its pictures are drawn to PNG files.
reset
create Box boxes 0 0 0
save ${ZT_OUT}/dropkit_browser_drive/art/scenes/boxes.ztx
reset

create-pick Drag
expect "Object List" rollups
expect "class 9 id 0x10000" mode
# The page reads the settings from the host's settings folder.
expect "C:\\zentrax\\settings" host-folder 9
wait-threads

# Each folder's children: folders first, then the files by name without
# regard to case; "thumb" and "cache" folders, the text file and the link
# back up to art are not shown. Pictures: 0 question mark (broken.jpg), 1
# scene, 3 and 4 closed and open folders; 5 the prepared picture of
# boxes.ztx, found while the tree is built; 6 on the thumbnails in the
# worker's order (depth first from the top).
tree-expand "Object List" 1261 chessboard
tree-expand "Object List" 1261 C:
tree-expand "Object List" 1261 C:/art
tree-expand "Object List" 1261 C:/art/photos
tree-expand "Object List" 1261 C:/art/photos/deeper
tree-expand "Object List" 1261 C:/art/scenes
expect "- chessboard image=4,4\n  . left01.jpg image=6,6\n  . left07.jpg image=7,7\n- C: image=4,4\n  - art image=4,4\n    - photos image=4,4\n      - deeper image=4,4\n        . inside.png image=8,8\n      . board.bmp image=9,9\n      . board.gif image=10,10\n      . board.jpg image=11,11\n      . board.png image=12,12\n      . board.tif image=13,13\n      . broken.jpg image=0,0\n      . corner.icb image=14,14\n      . corner.ras image=15,15\n      . corner.tga image=16,16\n      . corner.vda image=17,17\n      . corner.vst image=18,18\n    - scenes image=4,4\n      . boxes.ztx image=5,5\n  + zentrax image=3,3\n    . settings image=3,3" tree-print "Object List" 1261
tree-select "Object List" 1261 chessboard/left07.jpg
window-png "Object List" ${ZT_OUT}/dropkit-browser.png
imagelist-png "Object List" 1261 ${ZT_OUT}/dropkit-browser-images.png

# Each folder that holds images is announced once, in the order built.
expect "E:\\chessboard\nC:\\art\\photos\\deeper\nC:\\art\\photos" image-folders

# A thumbnail made is kept: a 32 x 32 BMP (54 + 32 x 96 bytes) followed by
# the path it was made from (23 bytes), the image's size and time, and the
# footer.
expect "42 4d" file-bytes ${ZT_OUT}/dropkit_browser_drive/zentrax/cache/dropkit/cache/b42f9b54.bmp 0 2
expect "3177" file-size ${ZT_OUT}/dropkit_browser_drive/zentrax/cache/dropkit/cache/b42f9b54.bmp
expect "17 00 00 00 44 4b 53 32" file-bytes ${ZT_OUT}/dropkit_browser_drive/zentrax/cache/dropkit/cache/b42f9b54.bmp 3169 8

# Dragging a folder makes no file current: the drop mode shows the arrow
# and ends the viewport's mouse at once.
tree-drag "Object List" 1261 C:/art/photos
expect "arrow" cursor-print

create-leave
expect "(none)" create-current
expect "(none)" rollups

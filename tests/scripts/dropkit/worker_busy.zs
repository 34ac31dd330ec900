# Configure while the worker is still making thumbnails: the panel keeps
# answering while the dialog is open, OK stops the worker at its next item,
# and the rebuilt tree gets a new worker that finishes the thumbnails.
create-pick Drag
button-click "Object List" "Configure..."
expect-match "(.|\n)*C: (.|\n)*" tree-print "Object List" 1261
expect "1" window-find "Object List"
list-select Directories 1269 0
button-click Directories Delete
button-click Directories OK
wait-threads
tree-expand "Object List" 1261 C:
tree-expand "Object List" 1261 C:/art
tree-expand "Object List" 1261 C:/art/photos
tree-expand "Object List" 1261 C:/art/photos/deeper
# No pending picture is left: every image has its thumbnail (or the
# question mark of the broken one).
expect "- C: image=4,4\n  - art image=4,4\n    - photos image=4,4\n      - deeper image=4,4\n        . inside.png image=5,5\n      . board.bmp image=6,6\n      . board.gif image=7,7\n      . board.jpg image=8,8\n      . board.png image=9,9\n      . board.tif image=10,10\n      . broken.jpg image=0,0\n      . corner.icb image=11,11\n      . corner.ras image=12,12\n      . corner.tga image=13,13\n      . corner.vda image=14,14\n      . corner.vst image=15,15\n    . scenes image=3,3\n  + zentrax image=3,3\n    . settings image=3,3" tree-print "Object List" 1261
create-leave

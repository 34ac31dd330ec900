# A browsed folder holds a link to the file system's root: the panel opens
# and its worker ends, since a walk lists a bounded part of the tree at once
# and folders past its limits are listed when expanded. The user's own
# photograph is there to select, and the root's folders can be opened as a
# user would. The drive is made by link_to_root.sh.
create-pick Drag
expect "Object List" rollups
wait-threads
tree-expand "Object List" 1261 art
tree-select "Object List" 1261 art/photo.jpg
tree-expand "Object List" 1261 art/everything
tree-expand "Object List" 1261 art/everything/usr
tree-expand "Object List" 1261 art/everything/usr/share
wait-threads
tree-select "Object List" 1261 art/photo.jpg
create-leave

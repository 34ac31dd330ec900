# One of the two hosts of shared_cache.sh: the browser over three folders of
# numbered photographs, its cache the folder C:\shared that the other host
# fills at the same time. The tree is printed once every picture is made.
create-pick Drag
wait-threads
tree-print "Object List" 1261
create-leave

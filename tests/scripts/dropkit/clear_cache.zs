# Clear Cache acts only at OK, on the cache folder in use ("NEWCACHE" names
# one here, shared with the user's own files), and deletes only files of
# the cache's own form: "<hex>.bmp", "<hex>-<n>.bmp" of paths that share a
# hash, and the "<hex>.saving<n>.bmp" and "<hex>.saving<n>-<m>.bmp" left by
# a thumbnail being written. The default cache folder is not touched.
let drive ${ZT_OUT}/dropkit_clear_cache_drive
let settings ${drive}/zentrax/settings/dropkit.ini
let cache ${drive}/mycache
let default ${drive}/zentrax/cache/dropkit/cache
file-write ${settings} "[UI]\nNEWCACHE=C:\\mycache\n[Object Directories]\nCount=1\nDIR_0=E:\\chessboard\n"
file-write ${cache}/photo.bmp "the user's own"
file-write ${cache}/notes.txt "the user's own"
file-write ${cache}/cafe.bmp.txt "the user's own"
file-write ${cache}/deadbeef.bmp "a cache file of a picture gone"
file-write ${cache}/0badf00d.saving12.bmp "left by a thumbnail being written"
file-write ${cache}/deadbeef-1.bmp "the second path of a hash"
file-write ${cache}/0badf00d.saving4021-7.bmp "left by a thumbnail being written"
file-write ${cache}/cafe-x.bmp "the user's own"
file-write ${default}/1bb3.bmp "in the default folder"
create-pick Drag
wait-threads
# The worker has cached both photographs' thumbnails there.
expect "0badf00d.saving12.bmp\n0badf00d.saving4021-7.bmp\ncafe-x.bmp\ncafe.bmp.txt\ndeadbeef-1.bmp\ndeadbeef.bmp\nf104c8a6.bmp\nf10528a6.bmp\nnotes.txt\nphoto.bmp" folder-list ${cache}

# Clear Cache, then Cancel: the cache is kept.
button-click "Object List" "Configure..."
button-click Directories "Clear Cache"
button-click Directories Cancel
expect "0badf00d.saving12.bmp\n0badf00d.saving4021-7.bmp\ncafe-x.bmp\ncafe.bmp.txt\ndeadbeef-1.bmp\ndeadbeef.bmp\nf104c8a6.bmp\nf10528a6.bmp\nnotes.txt\nphoto.bmp" folder-list ${cache}

# Clear Cache, then OK: the cache's files go; the rebuilt tree's worker
# makes the thumbnails again.
button-click "Object List" "Configure..."
button-click Directories "Clear Cache"
button-click Directories OK
wait-threads
expect "cafe-x.bmp\ncafe.bmp.txt\nf104c8a6.bmp\nf10528a6.bmp\nnotes.txt\nphoto.bmp" folder-list ${cache}
expect "1" file-exists ${default}/1bb3.bmp

# OK without Clear Cache clears nothing.
file-write ${cache}/deadbeef.bmp "again"
button-click "Object List" "Configure..."
button-click Directories OK
wait-threads
expect "1" file-exists ${cache}/deadbeef.bmp
create-leave

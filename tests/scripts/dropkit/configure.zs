# "Configure..." as a user meets it: the Directories dialog on a copy of
# the settings, the host-style picker inside it, and what OK and Cancel do
# to the settings file and the tree. Every line after a button that opens a
# dialog runs inside that dialog, the picker inside the Directories dialog.
let settings ${ZT_OUT}/dropkit_configure_drive/zentrax/settings/dropkit.ini
create-pick Drag
wait-threads
# An expanded root shows whether the tree was rebuilt: a rebuild collapses it.
tree-expand "Object List" 1261 C:
expect "[UI]\nUse Thumbnails=1\n[Object Directories]\nCount=2\nDIR_0=E:\\chessboard\nDIR_1=C:\\" file-print ${settings}

# Add, then Cancel: the file is unchanged and the tree is not rebuilt.
current-folder C:\art
button-click "Object List" "Configure..."
expect "E:\\chessboard\nC:\\" control-print Directories 1269 rows
expect "1" control-print Directories "Display Thumbnails" checked
window-png Directories ${ZT_OUT}/dropkit-directories.png
button-click Directories Add...
expect "C:\\art" control-print "Pick the Directory" 1088 text
expect "C:\\\n  art\n    photos\n    scenes" control-print "Pick the Directory" 1121 rows
expect "c:" combo-print "Pick the Directory" 1137 text
window-png "Pick the Directory" ${ZT_OUT}/dropkit-picker.png
# A single click on a folder opens it.
list-select "Pick the Directory" 1121 "    photos"
expect "C:\\art\\photos" control-print "Pick the Directory" 1088 text
expect "C:\\\n  art\n    photos\n      cache\n      deeper\n      thumb" control-print "Pick the Directory" 1121 rows
button-click "Pick the Directory" 1286
expect "0" window-find "Pick the Directory"
expect "E:\\chessboard\nC:\\\nC:\\art\\photos" control-print Directories 1269 rows
window-png Directories ${ZT_OUT}/dropkit-directories-added.png
button-click Directories Cancel
expect "0" window-find Directories
expect "[UI]\nUse Thumbnails=1\n[Object Directories]\nCount=2\nDIR_0=E:\\chessboard\nDIR_1=C:\\" file-print ${settings}
expect-match "(.|\n)*\n- C: image=4,4\n(.|\n)*" tree-print "Object List" 1261
# The picked folder stays the current folder, where the next Add starts.
expect "C:\\art\\photos" current-folder

# Add a folder, Delete another, OK: the file lists the rest in list order
# and the tree shows them in that order.
button-click "Object List" "Configure..."
button-click Directories Add...
expect "C:\\art\\photos" control-print "Pick the Directory" 1088 text
# A double click opens the folder and accepts it.
list-dblclick "Pick the Directory" 1121 "      deeper"
expect "0" window-find "Pick the Directory"
expect "E:\\chessboard\nC:\\\nC:\\art\\photos\\deeper" control-print Directories 1269 rows
list-select Directories 1269 E:\chessboard
button-click Directories Delete
expect "C:\\\nC:\\art\\photos\\deeper" control-print Directories 1269 rows
# With nothing selected, Delete does nothing.
expect "-1" control-print Directories 1269 selection
button-click Directories Delete
expect "2" control-print Directories 1269 count
button-click Directories OK
expect "0" window-find Directories
expect "[UI]\nUse Thumbnails=1\n[Object Directories]\nCount=2\nDIR_0=C:\\\nDIR_1=C:\\art\\photos\\deeper" file-print ${settings}
wait-threads
# The roots, in the list's order, each followed by its own rows.
expect-match "\\+ C: image=3,3(\n  [^\n]*)*\n\\+ deeper image=3,3(\n  [^\n]*)*" tree-print "Object List" 1261
expect "C:\\art\\photos\\deeper" current-folder

# Closing the dialog is a Cancel.
button-click "Object List" "Configure..."
list-select Directories 1269 0
button-click Directories Delete
window-close Directories
expect "[UI]\nUse Thumbnails=1\n[Object Directories]\nCount=2\nDIR_0=C:\\\nDIR_1=C:\\art\\photos\\deeper" file-print ${settings}
create-leave

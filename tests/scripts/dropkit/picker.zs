# The host-style picker's other paths: the drive box, a typed network path
# (the layer maps \\server\share onto a folder of this system), a path
# that cannot be made current or is too long for the list, and Cancel. Then
# unticking Display Thumbnails.
let drive ${ZT_OUT}/dropkit_picker_drive
let settings ${drive}/zentrax/settings/dropkit.ini
network-folder ${ZT_OUT}/dropkit_picker_network
folder-make ${ZT_OUT}/dropkit_picker_network/server/share/models
create-pick Drag
wait-threads
current-folder C:\art\photos
button-click "Object List" "Configure..."

# The drive box opens a drive's root.
button-click Directories Add...
expect "c:\ne:\nz:" combo-print "Pick the Directory" 1137 rows
combo-select "Pick the Directory" 1137 z:
expect "Z:\\" control-print "Pick the Directory" 1088 text
combo-select "Pick the Directory" Drives: c:
expect "C:\\" control-print "Pick the Directory" 1088 text
expect "C:\\\n  art\n  zentrax" control-print "Pick the Directory" 1121 rows
# Cancel picks nothing.
button-click "Pick the Directory" Cancel
expect "E:\\chessboard\nC:\\" control-print Directories 1269 rows

# A typed network path is taken when it can be made current.
button-click Directories Add...
edit-type "Pick the Directory" 1088 "\\\\server\\share\\models"
button-click "Pick the Directory" 1286
expect "E:\\chessboard\nC:\\\n\\\\server\\share\\models" control-print Directories 1269 rows
expect "\\\\server\\share\\models" current-folder

# A mistyped one gives the warning, and the picker comes again.
button-click Directories Add...
edit-type "Pick the Directory" 1088 "\\\\server\\nowhere"
button-click "Pick the Directory" 1286
msgbox-expect "Does not exist." "Pick the Directory"
expect "1" window-find "Pick the Directory"
# A folder that exists but whose path is longer than a list entry holds
# (259 characters) gets the same warning.
let long aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
folder-make ${ZT_OUT}/dropkit_picker_network/server/share/${long}/${long}
edit-type "Pick the Directory" 1088 "\\\\server\\share\\${long}\\${long}"
button-click "Pick the Directory" 1286
msgbox-expect "Does not exist." "Pick the Directory"
button-click "Pick the Directory" Cancel
msgbox-expect none
expect "E:\\chessboard\nC:\\\n\\\\server\\share\\models" control-print Directories 1269 rows

# Unticking Display Thumbnails and OK: "Use Thumbnails" becomes 0 and the
# tree is rebuilt without images.
check-set Directories "Display Thumbnails" 0
button-click Directories OK
expect "[UI]\nUse Thumbnails=0\n[Object Directories]\nCount=3\nDIR_0=E:\\chessboard\nDIR_1=C:\\\nDIR_2=\\\\server\\share\\models" file-print ${settings}
wait-threads
expect "+ chessboard image=0,0\n  . left01.jpg image=0,0\n  . left07.jpg image=0,0\n+ C: image=0,0\n  + art image=0,0\n    + photos image=0,0\n      + deeper image=0,0\n        . inside.png image=0,0\n      . board.bmp image=0,0\n      . board.gif image=0,0\n      . board.jpg image=0,0\n      . board.png image=0,0\n      . board.tif image=0,0\n      . broken.jpg image=0,0\n      . corner.icb image=0,0\n      . corner.ras image=0,0\n      . corner.tga image=0,0\n      . corner.vda image=0,0\n      . corner.vst image=0,0\n    . scenes image=0,0\n  + zentrax image=0,0\n    . settings image=0,0\n. models image=0,0" tree-print "Object List" 1261
expect-error "no image list" imagelist-png "Object List" 1261 ${ZT_OUT}/dropkit-picker-off.png
create-leave

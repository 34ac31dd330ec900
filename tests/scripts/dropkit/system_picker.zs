# With "ZTXDIALOG" 0 Add... opens the system-style picker: the open-file
# dialog, where the folder of the file picked is taken. A drive root keeps
# its backslash, and a folder that does not exist is refused.
let drive ${ZT_OUT}/dropkit_system_picker_drive
let settings ${drive}/zentrax/settings/dropkit.ini
file-write ${settings} "[UI]\nZTXDIALOG=0\n[Object Directories]\nCount=1\nDIR_0=E:\\chessboard\n"
create-pick Drag
wait-threads
current-folder C:\art\photos
button-click "Object List" "Configure..."
button-click Directories Add...
expect "C:\\art\\photos" control-print "Pick the Directory" 1088 text
expect "board.bmp\nboard.gif\nboard.jpg\nboard.png\nboard.tif\nbroken.jpg\ncorner.icb\ncorner.ras\ncorner.tga\ncorner.vda\ncorner.vst\nnotes.txt" control-print "Pick the Directory" 1120 rows
expect "*.*" combo-print "Pick the Directory" 1136 text
window-png "Pick the Directory" ${ZT_OUT}/dropkit-system-picker.png
list-select "Pick the Directory" 1120 board.png
expect "board.png" control-print "Pick the Directory" "File name:" text
button-click "Pick the Directory" OK
expect "E:\\chessboard\nC:\\art\\photos" control-print Directories 1269 rows

# The root of a drive, from a file picked there: "C:\", not "C:".
button-click Directories Add...
combo-select "Pick the Directory" Drives: c:
file-pick "Pick the Directory" any-name.txt
expect "E:\\chessboard\nC:\\art\\photos\nC:\\" control-print Directories 1269 rows

# A typed name in a folder that does not exist: the warning, then the
# picker again.
button-click Directories Add...
file-pick "Pick the Directory" C:\nowhere\x.txt
msgbox-expect "Does not exist." "Pick the Directory"
expect "1" window-find "Pick the Directory"
button-click "Pick the Directory" Cancel
expect "3" control-print Directories 1269 count
button-click Directories OK
# "ZTXDIALOG" is only read: saving keeps it.
expect "[UI]\nZTXDIALOG=0\nUse Thumbnails=1\n[Object Directories]\nCount=3\nDIR_0=E:\\chessboard\nDIR_1=C:\\art\\photos\nDIR_2=C:\\" file-print ${settings}
wait-threads
create-leave

# A save that fails at OK (here a folder stands where the settings file's
# scratch copy is written) is reported; the dialog stays open with the
# user's changes, and Cancel then leaves the file and the tree as they were.
let settings ${ZT_OUT}/dropkit_save_fails_drive/zentrax/settings/dropkit.ini
folder-make ${settings}.saving
create-pick Drag
wait-threads
tree-expand "Object List" 1261 C:
button-click "Object List" "Configure..."
list-select Directories 1269 0
button-click Directories Delete
button-click Directories "Clear Cache"
button-click Directories OK
msgbox-expect "The browser's settings could not be saved to C:\\zentrax\\settings\\dropkit.ini; the file is unchanged." "Object List"
expect "1" window-find Directories
expect "C:\\" control-print Directories 1269 rows
button-click Directories Cancel
expect "[UI]\nUse Thumbnails=1\n[Object Directories]\nCount=2\nDIR_0=E:\\chessboard\nDIR_1=C:\\" file-print ${settings}
expect-match "(.|\n)*\n- C: image=4,4\n(.|\n)*" tree-print "Object List" 1261
# The cache was not cleared either.
expect "3177" file-size ${ZT_OUT}/dropkit_save_fails_drive/zentrax/cache/dropkit/cache/b42f9b54.bmp
create-leave

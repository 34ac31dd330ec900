# Every message box is printed on standard error as it is shown, with its
# caption, text and the answer given, so that a failed solve in a script is
# seen; this test's pass condition reads those lines.
reset
viewport-size active 640 480
viewport-background active ${ZT_EXAMPLES}/chessboard/left07.jpg 0
create CamPoint A 0 0 0
deselect
utility-open Lensfit
button-click Lensfit 1024
msgbox-expect "Not enough active control points to make meaningful estimate." "Lensfit Error"
msgbox-answer no
button-press "CamPoint Info" 1018
click active 100 10
button-press "CamPoint Info" 1018
msgbox-expect "Background image aspect ratio should be set to that of the renderer.  Fix?" "Lensfit Warning"
utility-close

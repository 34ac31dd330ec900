# Before a click of the pick mode takes effect, a background image whose
# aspect does not follow the renderer raises a question: Cancel discards
# the click, No keeps the setting and takes the click, Yes sets the
# setting to 2 and takes the click.
reset
viewport-size active 640 480
create CamPoint A 0 0 0
deselect
save ${ZT_OUT}/lensfit_aspect.ztx
open ${ZT_OUT}/lensfit_aspect.ztx
utility-open Lensfit
button-press "CamPoint Info" 1018
msgbox-clear

# Without a background image nothing is asked.
expect "none 0" viewport-background active
click active 100 100
msgbox-expect none
expect "100" spinner-value "CamPoint Info" 3028

viewport-background active ${ZT_EXAMPLES}/chessboard/left07.jpg 0
msgbox-answer cancel
expect "1" control-print "CamPoint Info" 1022 checked
click active 200 200
msgbox-expect "Background image aspect ratio should be set to that of the renderer.  Fix?" "Lensfit Warning"
expect "100" spinner-value "CamPoint Info" 3028
expect "Assign Point" undo-labels

msgbox-answer no
click active 300 300
expect "300" spinner-value "CamPoint Info" 3028
expect "Assign Point\nAssign Point" undo-labels

msgbox-answer yes
click active 400 400
expect "400" spinner-value "CamPoint Info" 3028
# Now the aspect follows the renderer: no further question. (After No the
# question came again: the setting had stayed.)
click active 410 410
expect "410" spinner-value "CamPoint Info" 3028
expect "Lensfit Warning | Background image aspect ratio should be set to that of the renderer.  Fix? | MB_YESNOCANCEL | cancel\nLensfit Warning | Background image aspect ratio should be set to that of the renderer.  Fix? | MB_YESNOCANCEL | no\nLensfit Warning | Background image aspect ratio should be set to that of the renderer.  Fix? | MB_YESNOCANCEL | yes" msgbox-list
# Closed before the host ends, so that the utility lets go of its controls.
utility-close

# "Assign Position": the pick mode that gives the current point the pixel
# clicked in the viewport.
reset
viewport-size active 640 480
create CamPoint A 0 0 0
create CamPoint B 1 0 0
deselect
save ${ZT_OUT}/lensfit_pick.ztx
open ${ZT_OUT}/lensfit_pick.ztx
utility-open Lensfit
list-select "CamPoint Info" 1034 1

# Pressing the button enters the mode and shows the library's cursor.
button-press "CamPoint Info" 1018
expect "pressed enabled 0xC0FFC0" button-state "CamPoint Info" 1018
expect "class 9 id 0x151E1" mode
mouse-move active 300 200
expect "lensfit.dlu:20010" cursor-print

# A click stores the pixel and puts the inactive point in use: pixel
# (480, 160) is screen (0.5, -0.25).
click active 480 160
expect "480" spinner-value "CamPoint Info" 3028
expect "160" spinner-value "CamPoint Info" 3029
expect "1" control-print "CamPoint Info" 1022 checked
expect "Assign Point" undo-labels
expect "yes" changed
# The mode stays on; a second click is a step of its own.
click active 10 470
expect "10" spinner-value "CamPoint Info" 3028
expect "470" spinner-value "CamPoint Info" 3029
expect "Assign Point\nAssign Point" undo-labels
undo
expect "480" spinner-value "CamPoint Info" 3028
expect "160" spinner-value "CamPoint Info" 3029
undo
expect "320 (disabled)" spinner-value "CamPoint Info" 3028
expect "0" control-print "CamPoint Info" 1022 checked
redo 2
expect "10" spinner-value "CamPoint Info" 3028
expect "1" control-print "CamPoint Info" 1022 checked
# Another row: the next click goes to that point.
list-select "CamPoint Info" 1034 0
click active 100 50
expect "100" spinner-value "CamPoint Info" 3028
list-select "CamPoint Info" 1034 1
expect "10" spinner-value "CamPoint Info" 3028

# Pressing the button again leaves the mode.
button-press "CamPoint Info" 1018
expect "released enabled 0xC0FFC0" button-state "CamPoint Info" 1018
expect "class 2 id 0x5E1EC7" mode

# An abort in a viewport (Escape) ends the mode and releases the button.
button-press "CamPoint Info" 1018
expect "class 9 id 0x151E1" mode
mouse-abort
expect "released enabled 0xC0FFC0" button-state "CamPoint Info" 1018
expect "class 2 id 0x5E1EC7" mode
# So does a right-button click, which assigns nothing.
button-press "CamPoint Info" 1018
right-click active 200 200
expect "released enabled 0xC0FFC0" button-state "CamPoint Info" 1018
expect "class 2 id 0x5E1EC7" mode
expect "10" spinner-value "CamPoint Info" 3028

# Closing the utility while the mode is on ends the mode; on reopening the
# button is released and the mode is gone.
button-press "CamPoint Info" 1018
utility-close
expect "class 2 id 0x5E1EC7" mode
expect "class 2 id 0x5E1EC7" modes
click active 300 300
utility-open Lensfit
expect "released enabled 0xC0FFC0" button-state "CamPoint Info" 1018
list-select "CamPoint Info" 1034 1
expect "10" spinner-value "CamPoint Info" 3028

# With no point at all the button is disabled.
select A
select B add
delete A B
expect "-1" control-print "CamPoint Info" 1034 selection
expect "released disabled 0xC0FFC0" button-state "CamPoint Info" 1018
expect-error "disabled" button-press "CamPoint Info" 1018
# Closed before the host ends, so that the utility lets go of its controls.
utility-close

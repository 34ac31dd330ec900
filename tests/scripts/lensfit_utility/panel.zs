# The utility's panel in a 640 x 480 viewport: which point is current, the
# list, typed pixel positions, "Use This Point", the "At:" text, the
# settings, and one undo step per change.
reset
viewport-size active 640 480
create CamPoint A 1 2 3
create CamPoint B 4 5 6
create CamPoint C 7 8 9
deselect
# Opened from a file, the scene starts with an empty undo history.
save ${ZT_OUT}/lensfit_panel.ztx
open ${ZT_OUT}/lensfit_panel.ztx

# Three points, none selected: the first is current.
utility-open Lensfit
expect "CamPoint Info\nLensfit" rollups
expect "A\nB\nC" control-print "CamPoint Info" 1034 rows
expect "0" control-print "CamPoint Info" 1034 selection
expect "1.000, 2.000, 3.000" control-print "CamPoint Info" 1028 text
# A new point is not in use: its fields show the centre and are disabled.
expect "320 (disabled)" spinner-value "CamPoint Info" 3028
expect "240 (disabled)" spinner-value "CamPoint Info" 3029
expect "0" control-print "CamPoint Info" 1022 checked
expect "1" control-print "CamPoint Info" 1022 enabled
expect "released enabled 0xC0FFC0" button-state "CamPoint Info" 1018
# No camera is selected: no error, and "Modify Camera" is disabled.
expect "---" control-print Lensfit 1020 text
expect "0" control-print Lensfit 1023 enabled
expect "1" control-print Lensfit 1024 enabled
expect "500" spinner-value Lensfit 1026
utility-close
expect "(none)" utility-current

# With one of them selected in the scene, that one is current.
select B
utility-open Lensfit
expect "1" control-print "CamPoint Info" 1034 selection
expect "4.000, 5.000, 6.000" control-print "CamPoint Info" 1028 text
# Selecting a row changes the current point, not the scene selection.
list-select "CamPoint Info" 1034 2
expect "7.000, 8.000, 9.000" control-print "CamPoint Info" 1028 text
expect "B" selection
# Selecting a point in the scene makes it current.
select A
expect "0" control-print "CamPoint Info" 1034 selection
# Undoing both selections passes through B, which stays current when
# nothing is selected.
undo 2
expect "" undo-labels
expect "1" control-print "CamPoint Info" 1034 selection
list-select "CamPoint Info" 1034 0

# "Use This Point" enables the X and Y fields, as one step "Use Point".
check-set "CamPoint Info" 1022 1
expect "320" spinner-value "CamPoint Info" 3028
expect "240" spinner-value "CamPoint Info" 3029
expect "Use Point" undo-labels
# Typed pixels: screen (0.5, -0.25) is pixel (480, 160) in 640 x 480.
spinner-type "CamPoint Info" 3028 480
spinner-type "CamPoint Info" 3029 160
expect "480" spinner-value "CamPoint Info" 3028
expect "160" spinner-value "CamPoint Info" 3029
expect "Coordinate Change\nCoordinate Change\nUse Point" undo-labels
expect "yes" changed
# Typing the value shown again adds no step.
spinner-type "CamPoint Info" 3028 480
expect "Coordinate Change\nCoordinate Change\nUse Point" undo-labels
# Pixel 0 is the left edge, the same on another row and back again.
spinner-type "CamPoint Info" 3028 0
expect "0" spinner-value "CamPoint Info" 3028
list-select "CamPoint Info" 1034 1
list-select "CamPoint Info" 1034 0
expect "0" spinner-value "CamPoint Info" 3028
expect "160" spinner-value "CamPoint Info" 3029

# Undo and redo of each step, newest first.
undo
expect "480" spinner-value "CamPoint Info" 3028
undo
expect "480" spinner-value "CamPoint Info" 3028
expect "240" spinner-value "CamPoint Info" 3029
undo
expect "320" spinner-value "CamPoint Info" 3028
undo
expect "320 (disabled)" spinner-value "CamPoint Info" 3028
expect "0" control-print "CamPoint Info" 1022 checked
redo
expect "1" control-print "CamPoint Info" 1022 checked
expect "320" spinner-value "CamPoint Info" 3028
redo 3
expect "0" spinner-value "CamPoint Info" 3028
expect "160" spinner-value "CamPoint Info" 3029

# Turning the point off disables its fields and keeps its position.
check-set "CamPoint Info" 1022 0
expect "0 (disabled)" spinner-value "CamPoint Info" 3028
expect "160 (disabled)" spinner-value "CamPoint Info" 3029
expect "Use Point\nCoordinate Change\nCoordinate Change\nCoordinate Change\nUse Point" undo-labels
undo
expect "0" spinner-value "CamPoint Info" 3028

# A spinner drag previews the position; a cancelled drag changes nothing
# and adds no step, an accepted one is one "Coordinate Change".
spinner-drag "CamPoint Info" 3028 10 20 30
spinner-cancel "CamPoint Info" 3028
expect "0" spinner-value "CamPoint Info" 3028
spinner-drag "CamPoint Info" 3029 170 180
spinner-release "CamPoint Info" 3029
expect "180" spinner-value "CamPoint Info" 3029
undo
expect "160" spinner-value "CamPoint Info" 3029

# Settings: Iterations from 500 to 30, then "Freeze FOV", then "Freeze
# Position", three steps "Parameter Change"; undo takes them back one at a
# time.
spinner-type Lensfit 1026 30
check-set Lensfit 1029 1
check-set Lensfit "Freeze Position" 1
expect-match "Parameter Change\nParameter Change\nParameter Change(.|\n)*" undo-labels
undo
expect "0" control-print Lensfit 1050 checked
expect "1" control-print Lensfit 1029 checked
undo
expect "0" control-print Lensfit 1029 checked
expect "30" spinner-value Lensfit 1026
undo
expect "500" spinner-value Lensfit 1026
redo 3
expect "1" control-print Lensfit 1029 checked
expect "1" control-print Lensfit 1050 checked
expect "30" spinner-value Lensfit 1026
check-set Lensfit 1050 0
# Iterations stay within 0 to 10000; a drag counts once, on release.
spinner-type Lensfit 1026 20000
expect "10000" spinner-value Lensfit 1026
spinner-type Lensfit 1026 -5
expect "0" spinner-value Lensfit 1026
# Typing the value shown again adds no step.
spinner-type Lensfit 1026 0
expect "Parameter Change\nParameter Change\nParameter Change\nParameter Change\nParameter Change\nParameter Change\nCoordinate Change\nCoordinate Change\nCoordinate Change\nUse Point" undo-labels
spinner-drag Lensfit 1026 9000 8000 700
expect "Parameter Change\nParameter Change\nParameter Change\nParameter Change\nParameter Change\nParameter Change\nCoordinate Change\nCoordinate Change\nCoordinate Change\nUse Point" undo-labels
spinner-release Lensfit 1026
expect "700" spinner-value Lensfit 1026
expect "Parameter Change\nParameter Change\nParameter Change\nParameter Change\nParameter Change\nParameter Change\nParameter Change\nCoordinate Change\nCoordinate Change\nCoordinate Change\nUse Point" undo-labels
undo
expect "0" spinner-value Lensfit 1026

# The list follows a rename, the "At:" text a move of the current point.
rename A Alpha
expect "Alpha\nB\nC" control-print "CamPoint Info" 1034 rows
expect "0" control-print "CamPoint Info" 1034 selection
move Alpha 1 0 0
expect "2.000, 2.000, 3.000" control-print "CamPoint Info" 1028 text

# "Close" closes the utility.
button-click Lensfit 1
expect "(none)" utility-current
expect "(none)" rollups

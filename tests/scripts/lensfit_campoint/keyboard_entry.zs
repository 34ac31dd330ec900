# Creating CamPoints from the Keyboard Entry rollup: the X, Y and Z fields
# hold one point for every CamPoint, and each press of "Create" places a
# node there with the identity orientation.
reset
create-pick CamPoint
expect "0.000" spinner-value "Keyboard Entry" 3020
spinner-type "Keyboard Entry" 3020 12.5
spinner-type "Keyboard Entry" 3022 -4
spinner-type "Keyboard Entry" 3025 7
button-press "Keyboard Entry" 1002
button-press "Keyboard Entry" 1002
expect "CamPoint001 (Lensfit Point)\nCamPoint002 (Lensfit Point) selected" tree
expect "[1.0000 0.0000 0.0000] [0.0000 1.0000 0.0000] [0.0000 0.0000 1.0000] [12.5000 -4.0000 7.0000]" print CamPoint001 transform
expect "[1.0000 0.0000 0.0000] [0.0000 1.0000 0.0000] [0.0000 0.0000 1.0000] [12.5000 -4.0000 7.0000]" print CamPoint002 transform
expect "Create\nCreate" undo-labels

# The fields keep their values for the next object and the next opening.
expect "12.500" spinner-value "Keyboard Entry" 3020
create-leave
create-pick CamPoint
expect "-4.000" spinner-value "Keyboard Entry" 3022
spinner-type "Keyboard Entry" 3025 -100
button-press "Keyboard Entry" 1002
expect "12.5000 -4.0000 -100.0000" print CamPoint003 position
create-leave

# The tripod setting last shown carries to every next point: one change
# before the first press holds for all of them.
create-pick CamPoint
check-set "Lensfit Point" 1046 0
spinner-type "Lensfit Point" 1044 55
button-press "Keyboard Entry" 1002
expect "0" control-print "Lensfit Point" 1046 checked
button-press "Keyboard Entry" 1002
expect "0" control-print "Lensfit Point" 1046 checked
expect "55.000" spinner-value "Lensfit Point" 1044
create-leave

# A new scene starts the fields from the origin again.
reset
create-pick CamPoint
expect "0.000" spinner-value "Keyboard Entry" 3020
expect "0.000" spinner-value "Keyboard Entry" 3022
expect "0.000" spinner-value "Keyboard Entry" 3025
create-leave

# The "Lensfit Point" rollup: the tripod check box and the axis length act
# on the object at once, the rollup follows the object being modified, the
# next CamPoint takes the settings last shown, and both parameters travel
# with the scene file.
reset
create CamPoint a 0 0 0
create CamPoint b 60 0 0
select a
modify-open
expect "Lensfit Point" rollups
expect "1" control-print "Lensfit Point" 1046 checked
expect "20.000" spinner-value "Lensfit Point" 1044

# Each change redraws the views once.
expect "0" redraw-count
check-set "Lensfit Point" 1046 0
expect "1" redraw-count
spinner-type "Lensfit Point" 1044 55
expect "2" redraw-count

# Modifying b: the same rollup now shows b's values, and back.
select b
expect "b" modify-current
expect "Lensfit Point" rollups
expect "1" control-print "Lensfit Point" 1046 checked
expect "20.000" spinner-value "Lensfit Point" 1044
select a
expect "0" control-print "Lensfit Point" 1046 checked
expect "55.000" spinner-value "Lensfit Point" 1044
modify-close

# The next CamPoint created starts with the tripod hidden and length 55.
create-pick CamPoint
expect "0" control-print "Lensfit Point" 1046 checked
expect "55.000" spinner-value "Lensfit Point" 1044
create-at 1 2 3
create-leave
save ${ZT_OUT}/lensfit_campoint_parameters.ztx

# Both parameters come back with the scene; untouched b keeps its own.
reset
open ${ZT_OUT}/lensfit_campoint_parameters.ztx
expect "a (Lensfit Point)\nb (Lensfit Point)\nCamPoint001 (Lensfit Point) selected" tree
select a
modify-open
expect "0" control-print "Lensfit Point" 1046 checked
expect "55.000" spinner-value "Lensfit Point" 1044
select b
expect "1" control-print "Lensfit Point" 1046 checked
expect "20.000" spinner-value "Lensfit Point" 1044
select CamPoint001
expect "0" control-print "Lensfit Point" 1046 checked
expect "55.000" spinner-value "Lensfit Point" 1044
expect "1.0000 2.0000 3.0000" print CamPoint001 position
modify-close

# A new scene gives new CamPoints the tripod of length 20 again.
reset
create-pick CamPoint
expect "1" control-print "Lensfit Point" 1046 checked
expect "20.000" spinner-value "Lensfit Point" 1044
create-leave

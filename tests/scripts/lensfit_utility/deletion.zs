# Deleting control points, with the panel open and closed: the entries
# follow their nodes, and undo and redo of a deletion bring back or take
# away the point's image position and use flag.
reset
viewport-size active 640 480
create CamPoint A 0 0 0
create CamPoint B 1 0 0
create CamPoint C 2 0 0
deselect
save ${ZT_OUT}/lensfit_deletion.ztx
open ${ZT_OUT}/lensfit_deletion.ztx
utility-open Lensfit
# Each point in use at its own pixel: A (100, 10), B (200, 20), C (300, 30).
button-press "CamPoint Info" 1018
click active 100 10
list-select "CamPoint Info" 1034 1
click active 200 20
list-select "CamPoint Info" 1034 2
click active 300 30
button-press "CamPoint Info" 1018

# Deleting the current point when it is the last one makes the previous
# point current, with its own position.
delete C
expect "A\nB" control-print "CamPoint Info" 1034 rows
expect "1" control-print "CamPoint Info" 1034 selection
expect "1" control-print "CamPoint Info" 1022 enabled
expect "200" spinner-value "CamPoint Info" 3028
expect "1.000, 0.000, 0.000" control-print "CamPoint Info" 1028 text
expect "released enabled 0xC0FFC0" button-state "CamPoint Info" 1018
expect "Delete\nAssign Point\nAssign Point\nAssign Point" undo-labels
# Undo brings the node back and, at the next selection change, its entry
# with its old position and use flag.
undo
deselect
expect "A\nB\nC" control-print "CamPoint Info" 1034 rows
list-select "CamPoint Info" 1034 2
expect "300" spinner-value "CamPoint Info" 3028
expect "30" spinner-value "CamPoint Info" 3029
expect "1" control-print "CamPoint Info" 1022 checked
# The deletion of the current point redone: the point's own record runs
# first and leaves no current point.
redo
expect "A\nB" control-print "CamPoint Info" 1034 rows
expect "-1" control-print "CamPoint Info" 1034 selection
expect "0" control-print "CamPoint Info" 1022 enabled
undo
deselect
list-select "CamPoint Info" 1034 2
expect "300" spinner-value "CamPoint Info" 3028

# Deleting a point before the current one keeps the current point current,
# also when it is the last (its row moves up), and so does the undo.
list-select "CamPoint Info" 1034 2
delete A
expect "B\nC" control-print "CamPoint Info" 1034 rows
expect "1" control-print "CamPoint Info" 1034 selection
expect "300" spinner-value "CamPoint Info" 3028
expect "2.000, 0.000, 0.000" control-print "CamPoint Info" 1028 text
expect "released enabled 0xC0FFC0" button-state "CamPoint Info" 1018
undo
expect "300" spinner-value "CamPoint Info" 3028
deselect
expect "A\nB\nC" control-print "CamPoint Info" 1034 rows
expect "2" control-print "CamPoint Info" 1034 selection
expect "300" spinner-value "CamPoint Info" 3028
list-select "CamPoint Info" 1034 0
expect "100" spinner-value "CamPoint Info" 3028

# Deleted while the panel is closed: the references still follow the
# nodes, and the entry comes back with the undo.
utility-close
delete B
utility-open Lensfit
expect "A\nC" control-print "CamPoint Info" 1034 rows
list-select "CamPoint Info" 1034 1
expect "300" spinner-value "CamPoint Info" 3028
utility-close
undo
utility-open Lensfit
expect "A\nB\nC" control-print "CamPoint Info" 1034 rows
list-select "CamPoint Info" 1034 1
expect "200" spinner-value "CamPoint Info" 3028
expect "20" spinner-value "CamPoint Info" 3029
redo
deselect
expect "A\nC" control-print "CamPoint Info" 1034 rows

# An assignment and the deletion of its point, undone and redone in
# turn: the entry follows each step, and no entry is left without a node.
list-select "CamPoint Info" 1034 1
button-press "CamPoint Info" 1018
click active 333 44
button-press "CamPoint Info" 1018
delete C
expect "A" control-print "CamPoint Info" 1034 rows
undo
deselect
list-select "CamPoint Info" 1034 1
expect "333" spinner-value "CamPoint Info" 3028
undo
expect "300" spinner-value "CamPoint Info" 3028
redo
expect "333" spinner-value "CamPoint Info" 3028
redo
deselect
expect "A" control-print "CamPoint Info" 1034 rows
undo 2
deselect
list-select "CamPoint Info" 1034 1
expect "300" spinner-value "CamPoint Info" 3028
redo 2
deselect
expect "A" control-print "CamPoint Info" 1034 rows
expect "-1" control-print "CamPoint Info" 1034 selection

# All points deleted with the panel open: nothing is current, and a
# camera solve has nothing to work on.
select A
delete A
expect "" control-print "CamPoint Info" 1034 rows
expect "-1" control-print "CamPoint Info" 1034 selection
expect "0" control-print "CamPoint Info" 1022 enabled
msgbox-clear
button-click Lensfit 1024
msgbox-expect "Not enough active control points to make meaningful estimate." "Lensfit Error"
# Closed before the host ends, so that the utility lets go of its controls.
utility-close

# Opened from a file and deleted before the utility is opened again: the
# loaded scene's points are referenced from the start, so the undo brings
# the point back with its image position, in either order of undo and
# opening.
reset
create CamPoint P 0 0 0
create CamPoint Q 1 0 0
deselect
utility-open Lensfit
button-press "CamPoint Info" 1018
click active 110 11
list-select "CamPoint Info" 1034 1
click active 220 22
button-press "CamPoint Info" 1018
utility-close
save ${ZT_OUT}/lensfit_deletion_reopened.ztx
open ${ZT_OUT}/lensfit_deletion_reopened.ztx
delete P
utility-open Lensfit
expect "Q" control-print "CamPoint Info" 1034 rows
undo
deselect
expect "P\nQ" control-print "CamPoint Info" 1034 rows
list-select "CamPoint Info" 1034 0
expect "110" spinner-value "CamPoint Info" 3028
expect "11" spinner-value "CamPoint Info" 3029
expect "1" control-print "CamPoint Info" 1022 checked
utility-close
open ${ZT_OUT}/lensfit_deletion_reopened.ztx
delete Q
undo
utility-open Lensfit
list-select "CamPoint Info" 1034 1
expect "220" spinner-value "CamPoint Info" 3028
utility-close

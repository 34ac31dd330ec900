# The points' image positions and the settings are saved with the scene;
# opening a scene brings them back, paired with their nodes by the tags.
reset
viewport-size active 640 480
create CamPoint A 0 0 0
create CamPoint B 1 0 0
create CamPoint C 2 0 0
deselect
utility-open Lensfit
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 100
spinner-type "CamPoint Info" 3029 10
list-select "CamPoint Info" 1034 2
check-set "CamPoint Info" 1022 1
spinner-type "CamPoint Info" 3028 300
spinner-type "CamPoint Info" 3029 30
spinner-type Lensfit 1026 42
check-set Lensfit 1029 1
check-set Lensfit 1050 1
# Each point carries its tag on its node.
expect "1" print A appdata
save ${ZT_OUT}/lensfit_storage.ztx
expect "no" changed
# A change of either setting marks the scene changed.
spinner-type Lensfit 1026 43
expect "yes" changed
spinner-type Lensfit 1026 42
save ${ZT_OUT}/lensfit_storage.ztx
check-set Lensfit 1029 0
expect "yes" changed
check-set Lensfit 1029 1
check-set Lensfit 1050 0
expect "yes" changed
check-set Lensfit 1050 1
save ${ZT_OUT}/lensfit_storage.ztx

# A reset forgets the points and the settings.
utility-close
reset
create CamPoint Z 5 5 5
utility-open Lensfit
expect "Z" control-print "CamPoint Info" 1034 rows
expect "320 (disabled)" spinner-value "CamPoint Info" 3028
expect "500" spinner-value Lensfit 1026
expect "0" control-print Lensfit 1029 checked
expect "0" control-print Lensfit 1050 checked

# Opening a scene while the panel is open closes the utility.
open ${ZT_OUT}/lensfit_storage.ztx
expect "(none)" utility-current
utility-open Lensfit
expect "A\nB\nC" control-print "CamPoint Info" 1034 rows
expect "42" spinner-value Lensfit 1026
expect "1" control-print Lensfit 1029 checked
expect "1" control-print Lensfit 1050 checked
list-select "CamPoint Info" 1034 0
expect "100" spinner-value "CamPoint Info" 3028
expect "10" spinner-value "CamPoint Info" 3029
expect "1" control-print "CamPoint Info" 1022 checked
list-select "CamPoint Info" 1034 1
expect "320 (disabled)" spinner-value "CamPoint Info" 3028
expect "0" control-print "CamPoint Info" 1022 checked
list-select "CamPoint Info" 1034 2
expect "300" spinner-value "CamPoint Info" 3028
expect "30" spinner-value "CamPoint Info" 3029
expect "2.000, 0.000, 0.000" control-print "CamPoint Info" 1028 text

# A point deleted before the panel is first opened after a load leaves
# only the entries of the nodes there are.
utility-close
open ${ZT_OUT}/lensfit_storage.ztx
delete B
utility-open Lensfit
expect "A\nC" control-print "CamPoint Info" 1034 rows
list-select "CamPoint Info" 1034 1
expect "300" spinner-value "CamPoint Info" 3028
# A point made later gets a new identifier after the loaded ones and a
# fresh entry; the others keep theirs.
# (It joins the list at the next selection change.)
create CamPoint D 3 0 0
select D
expect "A\nC\nD" control-print "CamPoint Info" 1034 rows
expect "2" control-print "CamPoint Info" 1034 selection
expect "320 (disabled)" spinner-value "CamPoint Info" 3028
list-select "CamPoint Info" 1034 0
expect "100" spinner-value "CamPoint Info" 3028

# Merging a scene brings nodes with tags already in use; each gets a slot
# and an entry, the scene keeps working.
merge ${ZT_OUT}/lensfit_storage.ztx select
expect "6" control-print "CamPoint Info" 1034 count

# A reset while the panel is open leaves a working panel.
reset
create CamPoint E 0 0 0
select E
expect "E" control-print "CamPoint Info" 1034 rows
check-set "CamPoint Info" 1022 1
expect "320" spinner-value "CamPoint Info" 3028
# Closed before the host ends, so that the utility lets go of its controls.
utility-close

# Merged scenes number their points from 1 as well: each merged point gets
# an identifier of its own at the next scan, so selecting, deleting and
# undoing one never touches another. Merged points come without image
# positions; the scene's own keep theirs.
reset
viewport-size active 640 480
create CamPoint a1 0 0 0
create CamPoint a2 1 0 0
deselect
utility-open Lensfit
button-press "CamPoint Info" 1018
click active 50 5
button-press "CamPoint Info" 1018
utility-close
save ${ZT_OUT}/lensfit_merge_part.ztx

reset
create CamPoint b1 5 0 0
create CamPoint b2 6 0 0
deselect
utility-open Lensfit
button-press "CamPoint Info" 1018
click active 100 10
list-select "CamPoint Info" 1034 1
click active 200 20
button-press "CamPoint Info" 1018
utility-close
merge ${ZT_OUT}/lensfit_merge_part.ztx
utility-open Lensfit
expect "b1\nb2\na1\na2" control-print "CamPoint Info" 1034 rows

# Selecting a merged point makes it current, not the scene's point that
# had its identifier.
select a1
expect "2" control-print "CamPoint Info" 1034 selection
expect "0" control-print "CamPoint Info" 1022 checked
select b1
expect "0" control-print "CamPoint Info" 1034 selection
expect "100" spinner-value "CamPoint Info" 3028
expect "1" control-print "CamPoint Info" 1022 checked

# A deletion undone gives the position back to its own point only.
delete b1
undo
deselect
list-select "CamPoint Info" 1034 0
expect "100" spinner-value "CamPoint Info" 3028
list-select "CamPoint Info" 1034 2
expect "0" control-print "CamPoint Info" 1022 checked

# A new point is numbered above every merged one.
create CamPoint n 9 0 0
select n
expect "b1\nb2\na1\na2\nn" control-print "CamPoint Info" 1034 rows
expect "4" control-print "CamPoint Info" 1034 selection
expect "0" control-print "CamPoint Info" 1022 checked

# The identifiers travel with the scene.
utility-close
save ${ZT_OUT}/lensfit_merge_whole.ztx
open ${ZT_OUT}/lensfit_merge_whole.ztx
utility-open Lensfit
expect "b1\nb2\na1\na2\nn" control-print "CamPoint Info" 1034 rows
list-select "CamPoint Info" 1034 1
expect "200" spinner-value "CamPoint Info" 3028
utility-close

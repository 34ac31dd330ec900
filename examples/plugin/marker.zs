# Loads the marker plug-in that ZT_MARKER names, makes a Marker, saves it
# into ZT_OUT and reopens it.
load-plugin ${ZT_MARKER}
expect-match "(.|\n)*marker.dlo: Marker example plug-in \(1 classes\)" plugins
create Marker m1 1 2 3
save ${ZT_OUT}/marker.ztx
reset
open ${ZT_OUT}/marker.ztx
expect "Marker" print m1 class
expect "1.0000 2.0000 3.0000" print m1 position

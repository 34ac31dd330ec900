# Loads the example plug-in that ZT_EXAMPLE_PLUGIN names, makes a Marker, saves it
# into ZT_OUT and reopens it.
load-plugin ${ZT_EXAMPLE_PLUGIN}
expect-match "(.|\n)*scenecount.dlu: Scene Count example plug-in \(2 classes\)" plugins
create Marker m1 1 2 3
save ${ZT_OUT}/marker.ztx
reset
open ${ZT_OUT}/marker.ztx
expect "Marker" print m1 class
expect "1.0000 2.0000 3.0000" print m1 position

# Loads the example plug-in that ZT_EXAMPLE_PLUGIN names, opens its utility
# on a scene of three objects, presses its button and reads the answer.
load-plugin ${ZT_EXAMPLE_PLUGIN}
expect-match "(.|\n)*scenecount.dlu: Scene Count example plug-in \(2 classes\)" plugins
expect-match "(.|\n)*Scene Count(.|\n)*" utility-list
create 0x10/0x10/0 box
create Omni lamp 0 0 40
create Camera cam 0 -50 10
utility-open "Scene Count"
expect "Not counted yet" control-print "Scene Count" 1003 text
msgbox-answer ok
button-click "Scene Count" "Count Objects"
msgbox-expect "The scene holds 3 objects." "Scene Count"
msgbox-expect none
expect "The scene holds 3 objects." control-print "Scene Count" 1003 text
window-png "Scene Count" ${ZT_OUT}/scene-count-panel.png
button-click "Scene Count" "Close"
expect "(none)" utility-current

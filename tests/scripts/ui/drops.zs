# Drags from a plug-in's tree into a viewport, with the drop probe of the
# test plug-in: its drag mode lists what it heard. The tree's drag hands
# the mouse to the active viewport with a button-down at (0, 0); the
# procedure is told the window's offset first, then point 0; moves are
# drags of point 1 and the release is point 1, wherever the held mouse is.
# A mode change, a reset or an Escape mid-drag is one abort, before the
# mode's ExitMode; the refusal answer stops a drag at its first point.
load-plugin ${ZT_TEST_BIN}/uiplugin.dlu
reset
utility-open "UI Drop Probe"
expect "class 9 id 0x7E58" mode
button-click "UI Drop Probe" Clear

# A drop into the lower right view: its offset follows the sizes of the
# views left of and above it.
viewport-size Top 500 300
tree-drop "UI Drop Probe" 1040 files/scene.ztx Left 100 50 2
expect "Left" viewport-active
expect "begin drag scene.ztx\noffset 640 300\nclick 0 at 0 0\ndrag 1 at 50 25\ndrag 1 at 100 50\nclick 1 at 100 50" control-print "UI Drop Probe" 1041 rows
viewport-size Top 640 480
button-click "UI Drop Probe" Clear

# Released outside the window: left of it and below it, signed.
tree-drop "UI Drop Probe" 1040 files/image.jpg Perspective -30 700 3
expect "begin drag image.jpg\noffset 0 0\nclick 0 at 0 0\ndrag 1 at -10 233\ndrag 1 at -20 466\ndrag 1 at -30 700\nclick 1 at -30 700" control-print "UI Drop Probe" 1041 rows
button-click "UI Drop Probe" Clear

# The pieces: the tree's drag leaves the button held, so mouse-move drags
# and mouse-up releases, here past the window's width and height.
tree-drag "UI Drop Probe" 1040 files/image.jpg
mouse-move Perspective 640 480
mouse-move Perspective -32768 32767
mouse-up Perspective 700 -1
mouse-move Perspective 5 5
expect "begin drag image.jpg\noffset 0 0\nclick 0 at 0 0\ndrag 1 at 640 480\ndrag 1 at -32768 32767\nclick 1 at 700 -1" control-print "UI Drop Probe" 1041 rows
expect-error "is off any window" mouse-move Perspective 40000 0
button-click "UI Drop Probe" Clear

# Escape mid-drag: one abort; the release after it is nothing.
tree-drag "UI Drop Probe" 1040 files/scene.ztx
mouse-move Perspective 10 10
mouse-abort Perspective
mouse-up Perspective 10 10
expect "begin drag scene.ztx\noffset 0 0\nclick 0 at 0 0\ndrag 1 at 10 10\ncancel 1 at 0 0" control-print "UI Drop Probe" 1041 rows
button-click "UI Drop Probe" Clear

# The plug-in leaves its mode mid-drag: the abort comes before ExitMode,
# and entering the mode again tells nothing more.
tree-drag "UI Drop Probe" 1040 files/scene.ztx
mouse-move Perspective 20 20
button-click "UI Drop Probe" Mode
expect "class 2 id 0x5E1EC7" mode
mouse-up Perspective 20 20
button-click "UI Drop Probe" Mode
expect "begin drag scene.ztx\noffset 0 0\nclick 0 at 0 0\ndrag 1 at 20 20\ncancel 1 at 0 0\nexit\nenter" control-print "UI Drop Probe" 1041 rows
button-click "UI Drop Probe" Clear

# A reset mid-drag aborts it too; the mode stays.
tree-drag "UI Drop Probe" 1040 files/scene.ztx
mouse-move Perspective 30 30
reset
mouse-up Perspective 30 30
expect "begin drag scene.ztx\noffset 0 0\nclick 0 at 0 0\ndrag 1 at 30 30\ncancel 1 at 0 0" control-print "UI Drop Probe" 1041 rows
expect "class 9 id 0x7E58" mode
button-click "UI Drop Probe" Clear

# The host refuses a new action: the drag ends at its first point, and
# the moves and the release that follow are no drag.
expect "off" refuse-actions
refuse-actions on
expect "on" refuse-actions
tree-drop "UI Drop Probe" 1040 files/image.jpg Perspective 200 100 2
expect "begin drag image.jpg\noffset 0 0\nclick 0 at 0 0\nrefused" control-print "UI Drop Probe" 1041 rows
refuse-actions off
expect "off" refuse-actions
expect-error "usage: refuse-actions [on|off]" refuse-actions maybe
button-click "UI Drop Probe" Clear

# Bad input to tree-drop is an error that names it.
expect-error "no viewport \"Side\"" tree-drop "UI Drop Probe" 1040 files/image.jpg Side 1 1
expect-error "no item \"nothing.jpg\" under \"files\"" tree-drop "UI Drop Probe" 1040 files/nothing.jpg Top 1 1
expect-error "1 to 1000 steps" tree-drop "UI Drop Probe" 1040 files/image.jpg Top 1 1 0
expect-error "is not a pixel position" tree-drop "UI Drop Probe" 1040 files/image.jpg Top one 1
expect-error "usage: tree-drop" tree-drop "UI Drop Probe" 1040 files/image.jpg Top
expect "" control-print "UI Drop Probe" 1041 rows

# Closing the utility mid-drag leaves its mode; no drag goes on.
tree-drag "UI Drop Probe" 1040 files/scene.ztx
utility-close
expect "class 2 id 0x5E1EC7" mode
mouse-up Perspective 1 1

# The utility panel with the probe utility: its rollup, the spinner's
# messages for drag, release, cancel and typing (the rollup shows the last
# one as "message id high-word value"), a check button running a pick mode,
# the cursor that mode sets, selection changes, and closing from the
# rollup's own Close button.
load-plugin ${ZT_TEST_BIN}/uiplugin.dlu
expect "(none)" utility-current
utility-open "UI Probe"
expect "UI Probe" utility-current
expect "UI Probe" rollups
expect "5" spinner-value "UI Probe" 1026

# A drag: each value while dragging has a nonzero high word.
spinner-drag "UI Probe" 1026 7
expect "1624 1026 1 7" control-print "UI Probe" 1020 text
spinner-drag "UI Probe" 1026 9
spinner-release "UI Probe" 1026
expect "1626 1026 1 9" control-print "UI Probe" 1020 text
expect "9" spinner-value "UI Probe" 1026

# A cancelled drag puts the value back; the release has high word 0.
spinner-drag "UI Probe" 1026 40
expect "1624 1026 1 40" control-print "UI Probe" 1020 text
spinner-cancel "UI Probe" 1026
expect "1626 1026 0 9" control-print "UI Probe" 1020 text
expect "9" spinner-value "UI Probe" 1026

# Typing is one step: high word 0. Values stay within the limits 0..100.
spinner-type "UI Probe" 1026 42
expect "1624 1026 0 42" control-print "UI Probe" 1020 text
spinner-type "UI Probe" 1026 500
expect "100" spinner-value "UI Probe" 1026
expect-error "refused" spinner-type "UI Probe" 1026 many
expect-error "not being dragged" spinner-release "UI Probe" 1026
expect-error "no rollup page" spinner-value "Nothing" 1026

# The check button pushes the pick mode, whose EnterMode shows it pressed.
expect "class 2 id 0x5E1EC7" mode
button-press "UI Probe" 1018
expect "class 9 id 0x7E57" mode
expect "pressed enabled 0xC0FFC0" button-state "UI Probe" 1018
mouse-move Perspective 10 10
expect "cross" cursor-print
click Perspective 100 120
expect "point 0 at 100 120" control-print "UI Probe" 1021 text
click Perspective 200 20
expect "point 0 at 200 20" control-print "UI Probe" 1021 text
# A right click makes the mode pop itself; ExitMode releases the button.
right-click Perspective 1 1
expect "class 2 id 0x5E1EC7" mode
expect "released enabled 0xC0FFC0" button-state "UI Probe" 1018

# Pressing it again and closing the utility removes the mode as well.
button-press "UI Probe" 1018
expect "class 9 id 0x7E57" mode

# The open utility hears of selection changes.
create Box b 0 0 0
select b
expect "selection 1" control-print "UI Probe" 1020 text

# Close asks the host through UtilityHost; the utility's rollups go away.
button-click "UI Probe" 1
expect "(none)" utility-current
expect "(none)" rollups
expect "class 2 id 0x5E1EC7" mode
expect-error "no utility class" utility-open "Nothing Like It"

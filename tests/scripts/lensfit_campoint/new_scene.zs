# A new scene (reset or open) ends the editing of the CamPoint in the modify
# panel before the old scene's objects go: its rollup is removed, so no
# later change can reach the deleted object, and the class defaults it
# leaves are then reset for the new scene.
reset
create CamPoint a 0 0 0
select a
modify-open
spinner-type "Lensfit Point" 1044 55
reset
expect "(none)" rollups
expect-error "no rollup page" spinner-type "Lensfit Point" 1044 50
expect-error "no window titled" check-set "Lensfit Point" 1046 0
# The reset's defaults, not the 55 the ended edit left.
create-pick CamPoint
expect "20.000" spinner-value "Lensfit Point" 1044
create-at 0 0 0
create-leave

# Opening a scene: the edit ends the same way, and the panel then follows
# the opened scene's selection.
save ${ZT_OUT}/lensfit_campoint_new_scene.ztx
create CamPoint b 5 0 0
select b
modify-open
check-set "Lensfit Point" 1046 0
open ${ZT_OUT}/lensfit_campoint_new_scene.ztx
expect "CamPoint001" modify-current
expect "1" control-print "Lensfit Point" 1046 checked
check-set "Lensfit Point" 1046 0
expect "0" control-print "Lensfit Point" 1046 checked
select CamPoint001
modify-close

# The main job until the camera-match example exists: build a small scene,
# save it, open it again in a fresh scene and print what came back.
reset
echo "Building the scene"
create Box table 0 0 0
set table length 120
set table width 80
set table height 75
create Box cup 20 10 75
set cup length 8
set cup width 8
set cup height 10
create Omni lamp 100 -100 200
create Camera camera 0 -300 120
rotate camera x 75
set camera fov 50
select camera
time 0
save ${ZT_OUT}/example_scene.ztx
echo "Saved ${ZT_OUT}/example_scene.ztx"
reset
open ${ZT_OUT}/example_scene.ztx
echo "Reopened:"
tree
print camera
print table
expect "camera" selection

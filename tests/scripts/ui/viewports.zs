# Viewports: a scene of boxes, a light and a camera rendered from the
# perspective view and through the camera, and the camera matched to the
# left07 chessboard photograph rendered over that photograph with a grid of
# one unit per square. The PNG files land in ${ZT_OUT} for a person to look
# at; the numbers checked here are where world points land on the window.
expect "640 480" viewport-size Perspective
expect "Perspective" viewport-active
create Box box1 0 0 0
create Box box2 30 10 0
set box2 height 25
create Box box3 -25 20 0
set box3 length 20
create Omni light1 -20 30 40
create Camera cam1 0 0 0
transform cam1 1 0 0 0 0.5 0.866025 0 -0.866025 0.5 0 -120 70
render Perspective ${ZT_OUT}/ui_scene_perspective.png
viewport-view Top camera cam1
render Top ${ZT_OUT}/ui_scene_through_camera.png
expect "320.000 243.457" project Top 0 0 0
expect "behind" project Top 0 -200 70

# The window-to-world map goes back to the construction plane (the pixel
# above is rounded to a thousandth, which is 0.0002 units here).
expect "0.0000 0.0002 0.0000" screen-to-world Top 320 243.457
expect "box1" pick Perspective 322 239
expect-error "no viewport" viewport-size Nowhere
expect-error "not an image format this host reads" viewport-background Perspective ${ZT_EXAMPLES}/chessboard/README.md

# The camera solved for left07: the corners of the board land on the
# corners photographed (within the lens's distortion).
create Camera photo 0 0 0
transform photo -0.3194525 -0.8875074 0.3320848 -0.9474957 0.2939109 -0.1259670 0.0141933 -0.3548898 -0.9348007 3.4883728 -4.4972639 -12.9371147
set photo fov 68.3686218
delete box1 box2 box3 light1 cam1
create Box c00 0 0 0
create Box c85 8 5 0
set c00 length 1
set c00 width 1
set c00 height 1
set c85 length 1
set c85 width 1
set c85 height 1
viewport-background Perspective ${ZT_EXAMPLES}/chessboard/left07.jpg 2
viewport-grid Perspective on 1
viewport-view Perspective camera photo
render Perspective ${ZT_OUT}/ui_camera_over_photo.png
expect "368.668 137.214" project Perspective 0 0 0
expect "149.474 335.239" project Perspective 8 5 0

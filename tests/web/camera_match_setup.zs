# The scene the browser test starts from: the 54 control points of the
# main job typed into the "Keyboard Entry" rollup (as the main job does),
# a rough camera selected and the utility open. The page then opens the
# photograph, assigns every point's image position by clicks and solves.
reset
viewport-size active 640 480
viewport-grid active off
let corners ${ZT_EXAMPLES}/chessboard/left07-corners.json
create-pick CamPoint
spinner-type "Keyboard Entry" 3025 0
check-set "Lensfit Point" 1046 0
for-each corner in ${corners} corners
  spinner-type "Keyboard Entry" 3020 ${corner.column}
  spinner-type "Keyboard Entry" 3022 ${corner.row}
  button-press "Keyboard Entry" 1002
end
utility-open Lensfit
create Camera Camera01 4 -5 -15
transform Camera01 1 0 0  0 -0.8944272 0.4472136  0 -0.4472136 -0.8944272  4 -5 -15
set Camera01 fov 45
select Camera01

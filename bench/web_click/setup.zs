# The benchmark's scene: the main job's 54 points assigned by script, so
# that every marker shows, the utility open on the photograph.
include ${ZT_WEB_TESTS}/camera_match_setup.zs
viewport-background active ${ZT_EXAMPLES}/chessboard/left07.jpg 2
for-each corner in ${corners} corners
  list-select "CamPoint Info" 1034 ${corner.#}
  button-press "CamPoint Info" 1018
  click active ${corner.pixel.0} ${corner.pixel.1}
  button-press "CamPoint Info" 1018
end

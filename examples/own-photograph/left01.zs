# The photograph match of match_photo.zs on left01.jpg, a chessboard seen
# almost squarely, its 54 inner corners in left01-points.csv. A script of
# one's own looks the same, with one's own photograph and points.
let photo ${script_folder}/../chessboard/left01.jpg
let points ${script_folder}/left01-points.csv
let width 640
let height 480
let out ${ZT_OUT}
include match_photo.zs

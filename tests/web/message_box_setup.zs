# The scene of the message-box test: the photograph behind the view with
# its aspect following the view (setting 0), so that the utility asks
# whether to fix it when a point's position is to be assigned.
reset
viewport-size active 640 480
viewport-background active ${ZT_EXAMPLES}/chessboard/left07.jpg 0
create CamPoint p1 0 0 0
utility-open Lensfit

# The scene of the other-site test: one point, so a saved scene would show.
reset
create CamPoint p1 0 0 0

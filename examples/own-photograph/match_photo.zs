# Matches a camera to a photograph from a table of points: included by a
# script that sets
#   photo    the photograph (JPEG or PNG)
#   points   a CSV file with the columns x, y, z (the point in the scene)
#            and pixel_x, pixel_y (where it is in the photograph, x to the
#            right and y down from the top-left corner)
#   width, height   the photograph's size in pixels
#   out      the folder for the picture and the scene file (made when
#            missing)
# It makes a CamPoint at each point, assigns each its pixel by clicking
# there, and has "Lensfit" create the camera; it prints the camera and the
# error, and writes ${out}/match.png and ${out}/match.ztx.
reset
viewport-size active ${width} ${height}
viewport-grid active off
viewport-background active ${photo} 2

# The points, typed into "Keyboard Entry" (tripods off, so that the
# picture shows the markers).
create-pick CamPoint
check-set "Lensfit Point" "Show Axis Tripod" 0
for-each p in ${points}
  spinner-type "Keyboard Entry" X ${p.x}
  spinner-type "Keyboard Entry" Y ${p.y}
  spinner-type "Keyboard Entry" Z ${p.z}
  button-press "Keyboard Entry" Create
end

# Their pixels: a point's row in the list, "Assign Position", a click.
utility-open Lensfit
for-each p in ${points}
  list-select "CamPoint Info" 1034 ${p.#}
  button-press "CamPoint Info" "Assign Position"
  click active ${p.pixel_x} ${p.pixel_y}
  button-press "CamPoint Info" "Assign Position"
end

# The camera from the points alone.
button-click Lensfit "Create Camera"
echo "Camera position, field of view, error in pixels:"
print Camera001 position
print Camera001 fov
control-print Lensfit "Current Camera Error" text
viewport-view active camera Camera001
folder-make ${out}
render active ${out}/match.png
save ${out}/match.ztx

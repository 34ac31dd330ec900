# The panel's "Save TGA File Material Coordinate" button checks the
# selection first: nothing selected, then an object without a material,
# each told in a plain box with the export's caption; no file is touched.
create-pick Drag
wait-threads
button-click "Object List" "   Save TGA File Material Coordinate"
msgbox-expect "No selected object." "Material coordinates to .TGA"
create Box box
select box
button-click "Object List" "   Save TGA File Material Coordinate"
msgbox-expect "No material for selected object." "Material coordinates to .TGA"
create-leave

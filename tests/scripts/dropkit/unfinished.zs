# A script that ends while dialogs wait for its lines: the picker inside
# the Directories dialog. Both are cancelled, nothing is saved, and the run
# fails saying which dialog was left open (expect_unfinished.sh checks).
create-pick Drag
wait-threads
button-click "Object List" "Configure..."
list-select Directories 1269 0
button-click Directories Delete
button-click Directories Add...

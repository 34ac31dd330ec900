# A node deleted through the host interface, as a plug-in deletes one: it
# leaves the scene and the selection, the views redraw, and inside an undo
# step the deletion undoes with the selection it had and redoes.
reset
create Box box1 0 0 0
create Box box2 10 0 0
select box1
expect "0" redraw-count
delete-node box1
expect "1" redraw-count
expect "1" node-count
expect "" selection
expect "box2 (Box)" tree
expect "Delete\nSelect\nCreate\nCreate" undo-labels
undo
expect "box1" selection
expect "0.0000 0.0000 0.0000" print box1 position
redo
expect "box2 (Box)" tree
undo 4
expect "0" node-count
expect-error "no node named \"box1\"" delete-node box1
expect-error "usage: delete-node <node>" delete-node

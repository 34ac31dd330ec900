# Every command is one undo step; undo and redo walk the labelled stacks.
reset
create Box a 0 0 0
create Box b 10 0 0
select b
move b 0 5 0
expect "Move\nSelect\nCreate\nCreate" undo-labels
delete b
expect "" selection
expect "a (Box)" tree
undo
expect "a (Box)\nb (Box) selected" tree
expect "10.0000 5.0000 0.0000" print b position
redo
expect "a (Box)" tree
undo 2
expect "10.0000 0.0000 0.0000" print b position
expect "Move\nDelete" redo-labels
redo
expect "10.0000 5.0000 0.0000" print b position
rename a first
undo
expect "a (Box)\nb (Box) selected" tree
set a length 3
undo
expect "10.0000" print a length
expect-error "nothing to redo" redo 5

# Creating, naming, moving, freezing and printing nodes.
reset
create Box box 1 2 3
create Camera cam 0 -50 10
create Omni lamp 5 5 20
expect "3" node-count
expect "1.0000 2.0000 3.0000" print box position
move box 1 0 -3
expect "2.0000 2.0000 0.0000" print box position
place box 0 0 0
expect "0.0000 0.0000 0.0000" print box position
rotate cam x 90
expect "[1.0000 0.0000 0.0000] [0.0000 0.0000 1.0000] [0.0000 -1.0000 0.0000] [0.0000 -50.0000 10.0000]" print cam transform
set cam fov 60
expect "60.0000" print cam fov
set box height 2.5
expect "2.5000" print box height
rename lamp light
expect "Omni Light" print light class
freeze light
expect "yes" print light frozen
select box
select cam add
expect "box\ncam" selection
expect "box (Box) selected\ncam (Camera) selected\nlight (Omni Light) frozen" tree
deselect box
expect "cam" selection
deselect
expect "" selection
expect "Scene Root" print box parent
expect "0x20" print cam superclass
expect "(0x1001, 0x0)" print cam classid

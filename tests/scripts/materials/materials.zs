# A node's textured material through the script commands: values set by
# name, by number and as raw bits, undone and redone, saved and opened
# again bit for bit, shared by two nodes across a save, and merged.
reset
create Box a 0 0 0
create Box b 20 0 0
expect "no material" material-print a
material-new a brick.jpg
expect "brick.jpg" material-print a material
expect "brick.jpg" material-print a map
expect "0x8" material-print a flags
expect "diffuse" material-print a displayed
expect "1" material-print a active
expect "New Material\nCreate\nCreate" undo-labels

# Defaults, in their fixed order.
expect-match "material brick.jpg\nflags 0x8\ndisplayed diffuse\nslot diffuse\ntexture brick.jpg texture\nmap .*brick.jpg\nactive 1\nchannel 1\nu-offset 0\nv-offset 0\nu-tiling 1\nv-tiling 1\nu-angle 0\nv-angle 0\nw-angle 0\nblur 1\nblur-offset 0\nnoise-levels 1\nnoise-amount 1\ntiling-flags 3" material-print a

texture-set a u-tiling 2.5
texture-set a 3 0.1
texture-set a u-offset bits 7FA00001
texture-set a w-angle -0
texture-set a tiling-flags 0x5
texture-set a noise-levels -3
expect "2.5" material-print a u-tiling
expect "0.100000001" material-print a v-offset
expect "0x3DCCCCCD" material-print a v-offset hex
expect "0x7FA00001" material-print a u-offset hex
expect "0x80000000" material-print a w-angle hex
expect "-0" material-print a w-angle
expect "5" material-print a tiling-flags
expect "-3" material-print a noise-levels
texture-set a noise-amount 1e-45
expect "0x00000001" material-print a noise-amount hex
texture-set a noise-amount -inf
expect "-inf" material-print a noise-amount
undo 2
expect "Texture Value\nTexture Value\nTexture Value\nTexture Value\nTexture Value\nTexture Value\nNew Material\nCreate\nCreate" undo-labels

# Each value change is its own step.
undo
expect "1" material-print a noise-levels
undo 5
expect "1" material-print a u-tiling
expect "0x00000000" material-print a u-offset hex
redo 6
expect "0x7FA00001" material-print a u-offset hex
expect "5" material-print a tiling-flags
undo 7
expect "no material" material-print a
redo 7
expect "2.5" material-print a u-tiling

# Values the texture does not take, and nodes without one.
expect-error "is not a coordinate value" texture-set a 14 1
expect-error "is not a coordinate value" texture-set a wobble 1
expect-error "is not a whole number" texture-set a channel 1.5
expect-error "is not a number" texture-set a blur soft
expect-error "too large for a 32-bit float" texture-set a blur 1e39
expect-error "is not a 32-bit pattern" texture-set a blur bits 1FFFFFFFF
expect-error "has no material" texture-set b blur 2
expect-error "is not a field" material-print a colour
material-new b
expect-error "shows no texture" texture-set b blur 2
expect-match "material Material\nflags 0x0\ndisplayed none" material-print b

# Saved and opened: every bit comes back.
save ${ZT_OUT}/materials-script.ztx
reset
open ${ZT_OUT}/materials-script.ztx
expect "0x7FA00001" material-print a u-offset hex
expect "0x80000000" material-print a w-angle hex
expect "0x3DCCCCCD" material-print a v-offset hex
expect "2.5" material-print a u-tiling
expect "-3" material-print a noise-levels
expect "Material" material-print b material

# Shared by two nodes, one material after a save and an open: a value set
# through one node shows through the other.
create Box c 40 0 0
material-share c a
texture-set c blur 4
expect "4" material-print a blur
undo
expect "1" material-print a blur
save ${ZT_OUT}/materials-shared.ztx
open ${ZT_OUT}/materials-shared.ztx
texture-set c blur 8
expect "8" material-print a blur
expect "Material" material-print b material

# Merged twice: each copy brings its own material along.
merge ${ZT_OUT}/materials-script.ztx
merge ${ZT_OUT}/materials-script.ztx
expect "7" node-count
rename a first
texture-set a blur 2
expect "2" material-print a blur
expect "8" material-print first blur
rename a second
expect "1" material-print a blur
undo 4
expect "5" node-count
expect "8" material-print a blur

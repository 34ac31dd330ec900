# Step 3 of camera_match.zs: for every point, its row in the list, the
# pick mode, and a click at its corner's pixel rounded to whole pixels
# (generated from left07-corners.json).
list-select "CamPoint Info" 1034 0
rollup-button "CamPoint Info" "Assign Position"
viewport-click 369 138
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 1
rollup-button "CamPoint Info" "Assign Position"
viewport-click 358 169
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 2
rollup-button "CamPoint Info" "Assign Position"
viewport-click 347 202
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 3
rollup-button "CamPoint Info" "Assign Position"
viewport-click 336 235
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 4
rollup-button "CamPoint Info" "Assign Position"
viewport-click 325 267
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 5
rollup-button "CamPoint Info" "Assign Position"
viewport-click 314 300
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 6
rollup-button "CamPoint Info" "Assign Position"
viewport-click 303 333
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 7
rollup-button "CamPoint Info" "Assign Position"
viewport-click 292 365
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 8
rollup-button "CamPoint Info" "Assign Position"
viewport-click 282 396
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 9
rollup-button "CamPoint Info" "Assign Position"
viewport-click 338 130
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 10
rollup-button "CamPoint Info" "Assign Position"
viewport-click 328 161
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 11
rollup-button "CamPoint Info" "Assign Position"
viewport-click 317 193
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 12
rollup-button "CamPoint Info" "Assign Position"
viewport-click 306 225
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 13
rollup-button "CamPoint Info" "Assign Position"
viewport-click 295 257
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 14
rollup-button "CamPoint Info" "Assign Position"
viewport-click 284 289
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 15
rollup-button "CamPoint Info" "Assign Position"
viewport-click 273 321
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 16
rollup-button "CamPoint Info" "Assign Position"
viewport-click 263 353
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 17
rollup-button "CamPoint Info" "Assign Position"
viewport-click 253 383
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 18
rollup-button "CamPoint Info" "Assign Position"
viewport-click 309 123
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 19
rollup-button "CamPoint Info" "Assign Position"
viewport-click 298 153
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 20
rollup-button "CamPoint Info" "Assign Position"
viewport-click 287 184
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 21
rollup-button "CamPoint Info" "Assign Position"
viewport-click 276 215
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 22
rollup-button "CamPoint Info" "Assign Position"
viewport-click 266 247
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 23
rollup-button "CamPoint Info" "Assign Position"
viewport-click 255 278
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 24
rollup-button "CamPoint Info" "Assign Position"
viewport-click 245 309
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 25
rollup-button "CamPoint Info" "Assign Position"
viewport-click 235 340
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 26
rollup-button "CamPoint Info" "Assign Position"
viewport-click 225 371
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 27
rollup-button "CamPoint Info" "Assign Position"
viewport-click 281 117
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 28
rollup-button "CamPoint Info" "Assign Position"
viewport-click 270 146
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 29
rollup-button "CamPoint Info" "Assign Position"
viewport-click 260 176
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 30
rollup-button "CamPoint Info" "Assign Position"
viewport-click 249 207
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 31
rollup-button "CamPoint Info" "Assign Position"
viewport-click 238 237
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 32
rollup-button "CamPoint Info" "Assign Position"
viewport-click 228 268
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 33
rollup-button "CamPoint Info" "Assign Position"
viewport-click 218 298
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 34
rollup-button "CamPoint Info" "Assign Position"
viewport-click 208 329
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 35
rollup-button "CamPoint Info" "Assign Position"
viewport-click 199 358
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 36
rollup-button "CamPoint Info" "Assign Position"
viewport-click 255 111
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 37
rollup-button "CamPoint Info" "Assign Position"
viewport-click 244 139
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 38
rollup-button "CamPoint Info" "Assign Position"
viewport-click 233 169
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 39
rollup-button "CamPoint Info" "Assign Position"
viewport-click 223 198
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 40
rollup-button "CamPoint Info" "Assign Position"
viewport-click 212 228
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 41
rollup-button "CamPoint Info" "Assign Position"
viewport-click 202 258
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 42
rollup-button "CamPoint Info" "Assign Position"
viewport-click 193 288
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 43
rollup-button "CamPoint Info" "Assign Position"
viewport-click 183 317
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 44
rollup-button "CamPoint Info" "Assign Position"
viewport-click 174 347
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 45
rollup-button "CamPoint Info" "Assign Position"
viewport-click 230 105
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 46
rollup-button "CamPoint Info" "Assign Position"
viewport-click 219 133
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 47
rollup-button "CamPoint Info" "Assign Position"
viewport-click 209 162
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 48
rollup-button "CamPoint Info" "Assign Position"
viewport-click 198 191
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 49
rollup-button "CamPoint Info" "Assign Position"
viewport-click 188 219
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 50
rollup-button "CamPoint Info" "Assign Position"
viewport-click 179 249
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 51
rollup-button "CamPoint Info" "Assign Position"
viewport-click 169 277
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 52
rollup-button "CamPoint Info" "Assign Position"
viewport-click 160 306
rollup-button "CamPoint Info" "Assign Position"
list-select "CamPoint Info" 1034 53
rollup-button "CamPoint Info" "Assign Position"
viewport-click 151 335
rollup-button "CamPoint Info" "Assign Position"

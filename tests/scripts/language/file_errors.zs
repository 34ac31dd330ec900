# A relative file name is taken from this script's folder, and every file
# error names the path tried and the reason.
reset
open data/one-box.ztx
expect "1.0000 2.0000 3.0000" print b position
merge data/nested/../one-box.ztx
expect "2" node-count
expect-error "/language/nothing-here.ztx: cannot open: there is no such file" open nothing-here.ztx
expect-error "/language/data: is a folder, not a scene file" open data
expect-error "/language/data/empty.ztx: is empty, not a scene file" open data/empty.ztx
expect-error "/language/data/points.csv: is not a scene file" open data/points.csv
expect-error "/language/data/points.csv: is not a scene file" merge data/points.csv
expect-error "/language/no-folder/x.ztx: " save no-folder/x.ztx
expect-error "/language/no-folder/x.png: " render active no-folder/x.png
expect-error "/language/no-folder/x.png: " window-png "Command Panel" no-folder/x.png
expect-error "/language/no-image.jpg: " viewport-background active no-image.jpg
expect "2" node-count

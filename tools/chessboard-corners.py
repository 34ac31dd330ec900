#!/usr/bin/env python3
# Writes NAME-corners.json beside each chessboard photograph given: the 9 x 6
# inner corners as a standard detector finds them (whole-pixel detection,
# then sub-pixel refinement over an 11-pixel half window until a step is
# under 0.001 px or 30 steps), in the layout of examples/chessboard.
# Needs Debian's python3-opencv; run by hand, not by the build:
#   /usr/bin/python3 tools/chessboard-corners.py tests/chessboards/*.jpg
import json
import os
import sys

import cv2

COLUMNS, ROWS = 9, 6

for path in sys.argv[1:]:
    grey = cv2.imread(path, cv2.IMREAD_GRAYSCALE)
    found, corners = cv2.findChessboardCorners(grey, (COLUMNS, ROWS))
    if not found:
        sys.exit(f"{path}: no {COLUMNS} x {ROWS} board found")
    criteria = (cv2.TERM_CRITERIA_EPS + cv2.TERM_CRITERIA_COUNT, 30, 0.001)
    corners = cv2.cornerSubPix(grey, corners, (11, 11), (-1, -1), criteria).reshape(-1, 2)
    out = {
        "image": os.path.basename(path),
        "width": grey.shape[1],
        "height": grey.shape[0],
        "board": {"columns": COLUMNS, "rows": ROWS, "square": 1.0},
        "note": "Inner corners of the chessboard, found with sub-pixel accuracy. Pixel x grows to the right "
        "and y downwards from the image's top-left corner. world is the corner's position in the board's "
        "own frame, in squares.",
        "corners": [],
    }
    for i, (x, y) in enumerate(corners):
        column, row = i % COLUMNS, i // COLUMNS
        out["corners"].append({"column": column, "row": row, "world": [float(column), float(row), 0.0],
                               "pixel": [round(float(x), 3), round(float(y), 3)]})
    with open(os.path.splitext(path)[0] + "-corners.json", "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")

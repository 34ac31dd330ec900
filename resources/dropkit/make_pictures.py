#!/usr/bin/env python3
"""Draws the browser's fixed pictures, their masks and its two cursors as PNG
files beside this script.

Run it again after changing a drawing; the PNG files are committed so the
build does not need it. Pictures are 32 x 32, drawn at 4 x 4 samples a pixel.
A picture's mask is black where the picture covers and white where it is
transparent; the picture itself is black where the mask is white.
"""
import math
import os
import struct
import zlib

SIZE = 32
SAMPLES = 4
HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(name, pixels, alpha):
    """pixels: rows of (r, g, b) or (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw.extend(p if alpha else p[:3])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    colour_type = 6 if alpha else 2
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, colour_type, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# A shape is a list of layers (test, colour) drawn in order; test(x, y)
# answers whether the point (in pixel units, 0..32) is inside.
def render(layers):
    """Answers (colour rows, coverage rows)."""
    colours, cover = [], []
    for py in range(SIZE):
        crow, vrow = [], []
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0]
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    colour = None
                    for test, c in layers:
                        if test(x, y):
                            colour = c(x, y) if callable(c) else c
                    if colour is not None:
                        hits += 1
                        for i in range(3):
                            acc[i] += colour[i]
            n = SAMPLES * SAMPLES
            if hits:
                # Colour averaged over the covered samples only, so edges
                # keep the picture's colour instead of fading to black.
                crow.append(tuple(int(round(a / hits)) for a in acc))
            else:
                crow.append((0, 0, 0))
            vrow.append(hits / n)
        colours.append(crow)
        cover.append(vrow)
    return colours, cover


def picture_and_mask(layers):
    colours, cover = render(layers)
    picture, mask = [], []
    for crow, vrow in zip(colours, cover):
        prow, mrow = [], []
        for c, v in zip(crow, vrow):
            inside = v >= 0.5
            prow.append(c if inside else (0, 0, 0))
            mrow.append((0, 0, 0) if inside else (255, 255, 255))
        picture.append(prow)
        mask.append(mrow)
    return picture, mask


def cursor(layers):
    colours, cover = render(layers)
    return [[c + (int(round(v * 255)),) for c, v in zip(crow, vrow)] for crow, vrow in zip(colours, cover)]


# Shape tests.
def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def polygon(points):
    def inside(x, y):
        result = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                result = not result
        return result

    return inside


def segment(ax, ay, bx, by, half_width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half_width * half_width

    return inside


def arc(cx, cy, r0, r1, start_deg, end_deg):
    """Ring part between two angles, measured clockwise from 12 o'clock."""
    def inside(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        if not (r0 * r0 <= d2 <= r1 * r1):
            return False
        angle = math.degrees(math.atan2(x - cx, cy - y)) % 360
        return start_deg <= angle <= end_deg if start_deg <= end_deg else angle >= start_deg or angle <= end_deg

    return inside


def union(*tests):
    return lambda x, y: any(t(x, y) for t in tests)


def vertical_gradient(top, bottom, y0, y1):
    def colour(x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))

    return colour


DARK = (40, 40, 40)
FOLDER_EDGE = (150, 110, 20)
FOLDER_BACK = (230, 180, 60)
FOLDER_FRONT = (250, 210, 90)


def folder_closed():
    body = rect(2, 9, 30, 27)
    tab = polygon([(3, 6), (12, 6), (15, 9), (2, 9), (2, 7)])
    return [
        (union(body, tab, rect(2, 7, 15, 10)), FOLDER_EDGE),
        (union(rect(3, 10, 29, 26), polygon([(4, 7), (11.5, 7), (14, 9.5), (3, 9.5)])),
         vertical_gradient(FOLDER_FRONT, FOLDER_BACK, 10, 26)),
        (rect(3, 10, 29, 11), (255, 235, 150)),
    ]


def folder_open():
    back = union(rect(2, 8, 26, 27), polygon([(3, 5), (11, 5), (14, 8), (2, 8)]))
    front = polygon([(7, 14), (31, 14), (26, 27), (2, 27)])
    front_inner = polygon([(8, 15), (29.5, 15), (25.2, 26), (3.5, 26)])
    paper = rect(6, 10, 23, 15)
    return [
        (back, FOLDER_EDGE),
        (union(rect(3, 9, 25, 26), polygon([(4, 6), (10.5, 6), (13, 8.5), (3, 8.5)])), FOLDER_BACK),
        (paper, (250, 250, 245)),
        (union(segment(8, 11.5, 21, 11.5, 0.4), segment(8, 13.2, 19, 13.2, 0.4)), (160, 160, 170)),
        (front, FOLDER_EDGE),
        (front_inner, vertical_gradient((255, 225, 120), FOLDER_FRONT, 15, 26)),
    ]


def question_mark():
    badge = disc(16, 16, 15)
    hook = union(arc(16, 12, 3.6, 7.6, 270, 150), segment(19.9, 15.6, 16, 19.5, 2.0),
                 rect(14, 19, 18, 22.5))
    dot = disc(16, 26.5, 2.3)
    return [
        (badge, (20, 70, 160)),
        (disc(16, 16, 13.8), vertical_gradient((90, 150, 240), (30, 90, 200), 2, 30)),
        (union(hook, dot), (255, 255, 255)),
    ]


def scene():
    # A small scene: a shaded cube and a red ball on a ground plate.
    ground = polygon([(1, 24), (16, 19), (31, 24), (16, 30)])
    top = polygon([(5, 10), (12, 7), (19, 10), (12, 13)])
    left = polygon([(5, 10), (12, 13), (12, 23), (5, 20)])
    right = polygon([(12, 13), (19, 10), (19, 20), (12, 23)])

    def ball_colour(x, y):
        # Lit from the upper left.
        d = math.hypot(x - 21.5, y - 15.5) / 6.0
        k = max(0.0, 1.0 - d)
        return (int(150 + 105 * k), int(20 + 120 * k * k), int(20 + 100 * k * k))

    return [
        (ground, (70, 140, 70)),
        (polygon([(2.5, 24), (16, 19.6), (29.5, 24), (16, 29)]), (110, 180, 100)),
        (top, (170, 200, 240)),
        (left, (70, 110, 190)),
        (right, (40, 70, 140)),
        (disc(24, 19, 6), ball_colour),
    ]


def hourglass():
    frame = union(rect(7, 2, 25, 5), rect(7, 27, 25, 30))
    glass = polygon([(9, 5), (23, 5), (23, 7), (17.2, 16), (23, 25), (23, 27), (9, 27), (9, 25), (14.8, 16),
                     (9, 7)])
    glass_inner = polygon([(10.5, 6), (21.5, 6), (21.5, 7), (16.2, 16), (21.5, 25), (21.5, 26), (10.5, 26),
                           (10.5, 25), (15.8, 16), (10.5, 7)])
    sand_top = polygon([(12.5, 9.5), (19.5, 9.5), (16, 15)])
    sand_bottom = union(polygon([(11, 26), (21, 26), (16, 20.5)]), rect(15.6, 15, 16.4, 26))
    return [
        (union(frame, glass), (90, 60, 30)),
        (frame, vertical_gradient((170, 120, 60), (110, 70, 30), 2, 5)),
        (union(rect(7, 27, 25, 30)), vertical_gradient((170, 120, 60), (110, 70, 30), 27, 30)),
        (glass_inner, (215, 235, 250)),
        (union(sand_top, sand_bottom), (230, 190, 90)),
    ]


def no_drop_cursor():
    # A circle with a bar across it.
    return [
        (ring(16, 16, 9.5, 13.5), (200, 0, 0)),
        (segment(8, 24, 24, 8, 2.0), (200, 0, 0)),
        (ring(16, 16, 13.5, 14.5), (255, 255, 255)),
    ]


def apply_material_cursor():
    # A ball and an arrow pointing down above a box.
    def ball_colour(x, y):
        d = math.hypot(x - 14.5, y - 5.5) / 5.0
        k = max(0.0, 1.0 - d)
        return (int(60 + 150 * k), int(120 + 120 * k), int(200 + 55 * k))

    arrow = union(rect(15, 12, 17, 19), polygon([(12, 18), (20, 18), (16, 22)]))
    box = union(rect(6, 23, 26, 24.5), rect(6, 23, 7.5, 31), rect(24.5, 23, 26, 31), rect(6, 29.5, 26, 31))
    return [
        (disc(16, 7, 5.5), (20, 20, 20)),
        (disc(16, 7, 4.7), ball_colour),
        (union(rect(14, 11.5, 18, 19.5), polygon([(10.5, 17.5), (21.5, 17.5), (16, 23)])), (255, 255, 255)),
        (arrow, (20, 20, 20)),
        (union(rect(5, 22, 27, 32)), (255, 255, 255)),
        (rect(7.5, 24.5, 24.5, 29.5), (200, 170, 110)),
        (box, (20, 20, 20)),
    ]


def main():
    pictures = [
        ("folder_closed", folder_closed()),
        ("question", question_mark()),
        ("folder_open", folder_open()),
        ("scene", scene()),
        ("pending", hourglass()),
    ]
    for name, layers in pictures:
        picture, mask = picture_and_mask(layers)
        write_png(name + ".png", picture, False)
        write_png(name + "_mask.png", mask, False)
    write_png("opaque_mask.png", [[(0, 0, 0)] * SIZE for _ in range(SIZE)], False)
    write_png("no_drop_cursor.png", cursor(no_drop_cursor()), True)
    write_png("apply_material_cursor.png", cursor(apply_material_cursor()), True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the UI atlas, in both resolutions, into content/atlases.

A shape is a function from a point to its signed distance (negative inside), in layout units from the middle of its
frame with y up. A frame is a stack of (shape, colour) layers.
"""

import json
import math
import struct
import zlib
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "content" / "atlases"
NAME = "Interface"
SIDE = 512  # layout units
PADDING = 2  # around each frame; it is drawn too, so that filtering finds the frame's own edge there

WHITE = (255, 255, 255, 1)
CREAM = (255, 240, 208, 1)
BRASS = (226, 176, 92, 1)
NIGHT = (11, 24, 44, 0.82)
DIM = (126, 146, 170, 1)


# Shapes


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def box(cx, cy, width, height, rounding=0):
    def distance(x, y):
        dx, dy = abs(x - cx) - width / 2 + rounding, abs(y - cy) - height / 2 + rounding
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - rounding

    return distance


def to_segment(x, y, start, end):
    px, py, dx, dy = x - start[0], y - start[1], end[0] - start[0], end[1] - start[1]
    along = min(max((px * dx + py * dy) / (dx * dx + dy * dy), 0), 1)
    return math.hypot(px - dx * along, py - dy * along)


def line(*points, width=3.2):
    segments = list(zip(points, points[1:]))
    return lambda x, y: min(to_segment(x, y, *segment) for segment in segments) - width / 2


def polygon(*points):
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(x, y):
        crossings = sum(
            (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges
        )
        return min(to_segment(x, y, *edge) for edge in edges) * (-1 if crossings % 2 else 1)

    return distance


def arc(cx, cy, radius, start, end, width=3.2):
    """Anticlockwise, in degrees from the right."""
    tips = [(cx + radius * math.cos(math.radians(a)), cy + radius * math.sin(math.radians(a))) for a in (start, end)]

    def distance(x, y):
        if (math.degrees(math.atan2(y - cy, x - cx)) - start) % 360 <= end - start:
            return abs(math.hypot(x - cx, y - cy) - radius) - width / 2
        return min(math.hypot(x - tx, y - ty) for tx, ty in tips) - width / 2

    return distance


def outline(shape, width=3.2):
    return lambda x, y: abs(shape(x, y)) - width / 2


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def without(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def mirrored(shape):
    return lambda x, y: shape(abs(x), y)


def struck_out(shape):
    ends = (-17, 17), (17, -17)
    return union(without(shape, line(*ends, width=9)), line(*ends))


# Frames

BUTTON = 88


def button(icon, colour=CREAM, rim=BRASS):
    """An icon on a round plate with a riveted brass rim."""
    rivets = mirrored(lambda x, y: disc(26, 26, 1.3)(x, abs(y)))
    layers = [(disc(0, 0, 42), NIGHT), (union(outline(disc(0, 0, 42), 2.4), rivets), rim), (icon, colour)]
    return BUTTON, BUTTON, layers


NOTES = union(disc(-10, -11, 5.5), disc(9, -7, 5.5), line((-6, -11), (-6, 13), (13, 17), (13, -7)),
              line((-6, 9), (13, 13)))
BELL = union(without(disc(0, 4, 11), box(0, -8, 30, 24)), polygon((-11, 4), (11, 4), (12, -5), (17, -11), (-17, -11), (-12, -5)),
             disc(0, 17, 2.6), without(disc(0, -14, 4.5), box(0, -8, 12, 11)))
ANCHOR = union(outline(disc(0, 16, 4), 2.8), line((0, 12), (0, -19)), line((-9, 6), (9, 6)), arc(0, -2, 17, 195, 345),
               mirrored(polygon((18, -1), (21, -11), (11, -8))))
CAMERA = union(without(union(box(0, -2, 40, 27, 4), box(0, 12, 16, 8, 3)), disc(0, -2, 9.5)), disc(0, -2, 6))
TRAY = line((-15, -3), (-15, -16), (15, -16), (15, -3))
BOAT = union(polygon((-20, -9), (20, -9), (13, -17), (-14, -17)), polygon((1, -5), (1, 22), (17, -5)),
             polygon((-3, -5), (-3, 15), (-16, -5)))
GLOBE = union(outline(disc(0, 0, 18), 2.8), line((-17, 0), (17, 0), width=2.4), mirrored(arc(-13, 0, 22, -54, 54, 2.4)))
GULLS = union(mirrored(arc(11, -6, 14, 55, 142, 3.6)), lambda x, y: mirrored(arc(6, -6, 7.5, 55, 142, 2.6))(x + 5, y + 9))
SKITTLE = union(disc(-6, 15, 5), polygon((-8.5, 12), (-3.5, 12), (1, -3), (-13, -3)), disc(-6, -6, 7.6),
                box(-6, -13, 10, 12, 2), disc(11, -12, 7))
SPARK = polygon((0, 14), (3, 3), (14, 0), (3, -3), (0, -14), (-3, -3), (-14, 0), (-3, 3))
RULE = union(mirrored(polygon((18, 1), (150, 0.15), (150, -0.15), (18, -1))), polygon((0, 6), (7, 0), (0, -6), (-7, 0)),
             mirrored(disc(12, 0, 1.5)))

FRAMES = {
    "Menu": button(union(*(line((-14, y), (14, y), width=3.6) for y in (-10, 0, 10)))),
    "Resume": button(polygon((-10, 16), (17, 0), (-10, -16))),
    "Close": button(mirrored(line((12, 12), (0, 0), (12, -12), width=3.6))),
    "Confirm": button(line((-15, 0), (-5, -11), (15, 12), width=4)),
    "MusicOn": button(NOTES),
    "MusicOff": button(struck_out(NOTES), DIM, DIM),
    "SoundOn": button(BELL),
    "SoundOff": button(struck_out(BELL), DIM, DIM),
    "Anchor": button(ANCHOR),
    "Camera": button(CAMERA),
    "Shutter": button(union(disc(0, 0, 26), outline(disc(0, 0, 31), 2))),
    "Square": button(outline(box(0, 0, 29, 29, 2))),
    "FullScreen": button(outline(box(0, 0, 26, 38, 2))),
    "Share": button(union(TRAY, line((0, -6), (0, 18)), mirrored(line((0, 18), (8, 10))))),
    "Save": button(union(TRAY, line((0, -6), (0, 18)), mirrored(line((0, -6), (8, 2))))),
    "Again": button(union(arc(0, 0, 16, -160, 130), polygon((-19, 4), (-15, 19), (-4, 7)))),
    "Globe": button(GLOBE),
    "Boat": button(BOAT),
    "Gulls": button(GULLS),
    "Skittle": button(SKITTLE),
    "Rule": (304, 16, [(RULE, WHITE)]),
    "Spark": (32, 32, [(SPARK, WHITE)]),
    "Solid": (8, 8, [(box(0, 0, 16, 16), WHITE)]),
}


# Painting and packing


def shade(layers, x, y, scale):
    """A texel, not premultiplied. A clear one takes the nearest shape's colour, so that edges get no dark fringe."""
    distances = [shape(x, y) for shape, _ in layers]
    mixed, opacity = [0, 0, 0], 0
    for distance, (_, (*colour, alpha)) in zip(distances, layers):
        cover = alpha * min(max(0.5 - distance * scale, 0), 1)
        mixed = [top * cover + below * (1 - cover) for top, below in zip(colour, mixed)]
        opacity = cover + opacity * (1 - cover)
    if opacity == 0:
        return bytes([*layers[distances.index(min(distances))][1][:3], 0])
    return bytes([*(round(channel / opacity) for channel in mixed), round(opacity * 255)])


def pack():
    """Yields each frame's name and bottom left corner, filling shelves from the bottom."""
    x = y = shelf = 0
    for name, (width, height, _) in FRAMES.items():
        if x + width + 2 * PADDING > SIDE:
            x, y, shelf = 0, y + shelf, 0
        yield name, x + PADDING, y + PADDING
        x += width + 2 * PADDING
        shelf = max(shelf, height + 2 * PADDING)
        assert y + shelf <= SIDE, "the frames do not fit"


def encode_png(rows):
    """The rows run from the bottom up."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", len(rows[0]) // 4, len(rows), 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in reversed(rows)), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def write_atlas(stem, scale):
    rows = [bytearray(SIDE * scale * 4) for _ in range(SIDE * scale)]
    entries = []
    for name, left, bottom in pack():
        width, height, layers = FRAMES[name]
        for y in range((bottom - PADDING) * scale, (bottom + height + PADDING) * scale):
            for x in range((left - PADDING) * scale, (left + width + PADDING) * scale):
                point = (x + 0.5) / scale - left - width / 2, (y + 0.5) / scale - bottom - height / 2
                rows[y][x * 4 : x * 4 + 4] = shade(layers, *point, scale)
        frame = dict(zip("xywh", (scale * n for n in (left, bottom, width, height))))
        entries.append(f'    "{name}": {json.dumps({"frame": frame})}')

    meta = json.dumps({"size": {"w": SIDE * scale, "h": SIDE * scale}, "scale": scale / 2})
    frames = ",\n".join(entries)
    (FOLDER / f"{stem}.json").write_text(f'{{\n  "meta": {meta},\n  "frames": {{\n{frames}\n  }}\n}}\n')
    (FOLDER / f"{stem}.png").write_bytes(encode_png(rows))


if __name__ == "__main__":
    write_atlas(NAME, 1)
    write_atlas(NAME + "@2x", 2)

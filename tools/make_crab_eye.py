#!/usr/bin/env python3
"""Draws content/textures/CrabEye.png, the sheet of three by three frames that a crab blinks with."""

import math
from pathlib import Path

from make_atlas import encode_png

FILE = Path(__file__).resolve().parent.parent / "content" / "textures" / "CrabEye.png"
CELL = 32

WHITE = (255, 243, 220, 255)
PUPIL = (16, 24, 32, 255)
LID = (217, 74, 50, 255)
LASH = (110, 32, 26, 255)

# How far down the lid is, by column and row from the bottom left. The sheet repeats, so an offset of -1/3 is cell 2.
LIDS = {(2, 1): 0.25, (2, 0): 0.5, (2, 2): 0.75, (0, 1): 1.0, (0, 2): 0.9}


def shade(u, v, lid):
    below_lid = 1 - lid - v
    if lid and below_lid <= 0.1:
        return LASH if below_lid > -0.06 else LID
    return PUPIL if math.hypot(u - 0.5, v - 0.48) < 0.3 else WHITE


def row(y):
    pixels = bytearray()
    for x in range(3 * CELL):
        lid = LIDS.get((x // CELL, y // CELL), 0)
        pixels += bytes(shade((x % CELL + 0.5) / CELL, (y % CELL + 0.5) / CELL, lid))
    return pixels


if __name__ == "__main__":
    FILE.parent.mkdir(exist_ok=True)
    FILE.write_bytes(encode_png([row(y) for y in range(3 * CELL)]))

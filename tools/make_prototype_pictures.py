#!/usr/bin/env python3
"""Draws the prototype screens' pictures into content/textures/prototypes, with the shapes of the interface's atlas."""

from make_atlas import BRASS, CREAM, FOLDER, FRAMES, NIGHT, RULE, box, encode_png, outline, shade, union

ICONS = {"Resume": "Resume", "Restart": "Again", "Fullscreen": "FullScreen", "Sound": "SoundOn", "Quit": "Close"}


def plate(width, height, *layers):
    shape = box(0, 0, width - 2, height - 2, 5)
    return width, height, [(shape, NIGHT), (outline(shape, 1.5), BRASS), *layers]


def half_size(shape):
    return lambda x, y: shape(2 * x, 2 * y) / 2


def icon(frame):
    shape, colour = FRAMES[frame][2][-1]
    return half_size(shape), colour


PICTURES = {
    "Pause": plate(48, 48, (union(box(-7, 0, 6, 22), box(7, 0, 6, 22)), CREAM)),
    "Panel": plate(200, 241),
    "Title": (200, 26, [(half_size(RULE), BRASS)]),
    **{name: plate(175, 30, icon(frame)) for name, frame in ICONS.items()},
}

if __name__ == "__main__":
    folder = FOLDER.parent / "textures" / "prototypes"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (width, height, layers) in PICTURES.items():
        rows = [b"".join(shade(layers, x + 0.5 - width / 2, y + 0.5 - height / 2, 1) for x in range(width)) for y in range(height)]
        (folder / f"{name}.png").write_bytes(encode_png(rows))

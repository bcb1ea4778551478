#!/usr/bin/env python3
"""Makes the samples in content/audio. Everything with a pitch is a D, so that all of them play together.

The music and the effects are put together from these in content/prefabs/audio.
"""

import math
import random
import struct
import wave
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "content" / "audio"
TAU = 2 * math.pi
D2, D3, D4, D5 = (440 * 2 ** (semitones / 12) for semitones in (-31, -19, -7, 5))
RATE = 22050
LOW_RATE = 11025  # enough for what has no highs


def times(seconds, rate):
    return [i / rate for i in range(round(seconds * rate))]


def add(*signals):
    return [sum(values) for values in zip(*signals)]


def shape(signal, rate, envelope):
    return [value * envelope(i / rate) for i, value in enumerate(signal)]


def smoothstep(x):
    x = min(max(x, 0), 1)
    return x * x * (3 - 2 * x)


def ease(signal, rate, attack, release):
    """Starts and ends in silence, so that it cannot click."""
    end = (len(signal) - 1) / rate
    return shape(signal, rate, lambda t: smoothstep(t / attack) * smoothstep((end - t) / release))


def struck(pitch, partials, seconds, attack=0.002):
    """A body that rings: each partial is (multiple of the pitch, strength, seconds to fall to a third)."""
    signal = [sum(strength * math.exp(-t / ring) * math.sin(TAU * pitch * ratio * t) for ratio, strength, ring in partials)
              for t in times(seconds, RATE)]
    return ease(signal, RATE, attack, seconds / 3)


def held(pitch, partials, seconds, rate):
    """A steady tone: each partial is (multiple of the pitch, strength)."""
    return [sum(strength * math.sin(TAU * pitch * ratio * t + 7 * ratio) for ratio, strength in partials)
            for t in times(seconds, rate)]


def noise(seconds, rate, centre, sharpness, seed):
    """Noise through a band-pass filter; `centre` gives its frequency for each time."""
    generator = random.Random(seed)
    low = band = 0
    signal = []
    for t in times(seconds, rate):
        tuning = 2 * math.sin(math.pi * centre(t) / rate)
        low += tuning * band
        band += tuning * (generator.random() * 2 - 1 - low - band / sharpness)
        signal.append(band)
    return signal


def soften(signal, rate, cutoff):
    share = 1 - math.exp(-TAU * cutoff / rate)
    level = 0
    return [level := level + share * (value - level) for value in signal]


def loop(signal, rate, overlap):
    """Folds the last `overlap` seconds over the first, so that noise repeats without a seam."""
    count = round(overlap * rate)
    body, tail = signal[:-count], signal[-count:]
    for i, value in enumerate(tail):
        turn = i / count * math.pi / 2
        body[i] = body[i] * math.sin(turn) + value * math.cos(turn)
    return body


def bell():
    return struck(D5, [(1, 1, 0.9), (1.003, 0.35, 1.1), (2, 0.3, 0.5), (3, 0.1, 0.25), (4.2, 0.08, 0.1), (5.4, 0.04, 0.05)], 3)


def pluck():
    return struck(D4, [(n, 1 / n ** 1.6, 0.6 / n ** 0.9) for n in range(1, 9)], 1.8, attack=0.003)


def wood():
    return struck(D4, [(1, 1, 0.2), (4, 0.3, 0.05), (9.9, 0.06, 0.015)], 0.8)


def pad():
    partials = [(1, 1), (1.004, 0.45), (2, 0.4), (1.994, 0.25), (3, 0.14), (3.008, 0.1), (4, 0.06), (5, 0.02)]
    return ease(held(D3, partials, 7, LOW_RATE), LOW_RATE, 2.2, 3.8)


def glass():
    return ease(held(D5, [(1, 1), (1.005, 0.3), (2, 0.12), (3, 0.04)], 2.6, RATE), RATE, 0.45, 2)


def tick():
    return struck(4 * D4, [(1, 1, 0.008), (1.5, 0.6, 0.012), (2.7, 0.4, 0.004)], 0.07, attack=0.0005)


def thud():
    body = struck(D3, [(0.5, 0.8, 0.09), (1, 1, 0.06), (2.3, 0.4, 0.025), (3.9, 0.15, 0.012)], 0.4)
    knock = shape(noise(0.4, RATE, lambda t: 700, 1, seed=1), RATE, lambda t: math.exp(-t / 0.012))
    return ease(add(body, knock), RATE, 0.001, 0.1)


def drop():
    """A bubble: its pitch rises as it closes."""
    signal = [math.exp(-t / 0.05) * math.sin(TAU * D5 * (t + 3 * t * t)) for t in times(0.3, RATE)]
    return ease(signal, RATE, 0.002, 0.1)


def swish():
    return ease(soften(noise(0.6, RATE, lambda t: 400 + 1500 * t, 2, seed=2), RATE, 1800), RATE, 0.2, 0.38)


def water():
    """Waves of uneven size lapping at a pier, each a little brighter at its crest."""
    length = 11

    def wash(t):
        waves = [(0.6, 1), (3.1, 0.6), (5.2, 0.9), (7.1, 0.4), (8.8, 0.7)]
        ages = (((t - start) % length, size) for start, size in waves)
        return sum(size * smoothstep(age / 0.7) * math.exp(-age / 0.9) for age, size in ages)

    surf = noise(length + 1, LOW_RATE, lambda t: 330 + 1100 * wash(t), 0.9, seed=3)
    surf = shape(soften(surf, LOW_RATE, 1500), LOW_RATE, lambda t: 0.1 + wash(t))
    return loop(surf, LOW_RATE, 1)


def wind():
    gusts = noise(6, LOW_RATE, lambda t: 420 + 130 * math.sin(TAU * t / 5) + 50 * math.sin(TAU * t * 3 / 5), 5, seed=4)
    return loop(soften(gusts, LOW_RATE, 900), LOW_RATE, 1)


def hum():
    """Whole cycles of every partial fit the loop, so it has no seam."""
    cycles = 146
    partials = [(1, 0.6), (2, 1), (2 + 1 / cycles, 0.3), (3, 0.5), (4, 0.3), (4 - 2 / cycles, 0.12), (6, 0.1)]
    count = round(cycles / D2 * LOW_RATE)
    return held(cycles * LOW_RATE / count, partials, count / LOW_RATE, LOW_RATE)


def roll():
    """Timber on rollers."""
    rumble = soften(noise(2.25, LOW_RATE, lambda t: 190, 1.5, seed=5), LOW_RATE, 600)
    return loop(shape(rumble, LOW_RATE, lambda t: 1 + 0.35 * math.sin(TAU * 7 * t)), LOW_RATE, 0.25)


def ratchet():
    """Clockwork: twelve teeth, every third a little stronger."""
    tooth = struck(3 * D4, [(1, 1, 0.006), (2.1, 0.5, 0.004), (0.5, 0.5, 0.01)], 1 / 12, attack=0.0008)
    return [value * (1 if i % 3 == 0 else 0.6) for i in range(12) for value in tooth]


# Each with its rate and its peak. The peaks balance the samples against each other at a layer's default volume.
SOUNDS = [
    (bell, RATE, 0.3), (pluck, RATE, 0.4), (wood, RATE, 0.45), (pad, LOW_RATE, 0.2), (glass, RATE, 0.16),
    (tick, RATE, 0.3), (thud, RATE, 0.55), (drop, RATE, 0.3), (swish, RATE, 0.25),
    (water, LOW_RATE, 0.2), (wind, LOW_RATE, 0.14), (hum, LOW_RATE, 0.2), (roll, LOW_RATE, 0.4), (ratchet, RATE, 0.2),
]


def write(path, signal, rate, peak):
    scale = 32767 * peak / max(abs(value) for value in signal)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, rate, len(signal), "NONE", ""))
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(value * scale) for value in signal)))


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for make, rate, peak in SOUNDS:
        write(FOLDER / f"{make.__name__.capitalize()}.wav", make(), rate, peak)


if __name__ == "__main__":
    main()

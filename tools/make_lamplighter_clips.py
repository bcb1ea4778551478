#!/usr/bin/env python3
"""Writes content/clips/lamplighter/, a clip for every state of the player in each of his three bearings.

A motion is a dict from channel to a constant or to {share of the clip: value}. Every clip keys every channel, so that
no clip inherits a limb from the one before it. Distances are units and angles degrees; he faces +z.
"""

from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "content" / "clips" / "lamplighter"

REST = dict(
    y=0, z=0, turn=0, tumble=0,  # the whole figure, away from the brush that the transform is on
    bob=0, lean=0, sway=0, twist=0,  # the body above the hips
    nod=0, boots=0,  # how far forward the legs are pushed
    left_leg=0, right_leg=0, left_arm=0, right_arm=-55,  # negative swings forward
    swing=0, halo=1,  # the lantern
    winds=1,  # half turns of the key in the clip
)
HIP_HEIGHT = 0.2
NECK_HEIGHT = 0.5  # above the hips

# Added to a motion, and how much longer it then takes.
BEARINGS = {
    "": ({}, 1),
    "Weary": (dict(lean=14, bob=-0.025, right_arm=-15, halo=-0.35), 1.5),
    "Aloft": (dict(lean=-4, right_arm=-75, halo=0.3), 1),
}

ON_TREAD = 0.1  # the treads stand this far above the slope that the brush is on
ON_RUNG = (-0.3, 0.27)  # below a ladder's brush, and out from it


def wave(middle, size, cycles=1, phase=0):
    """A swing about `middle`, keyed at its turning points. `phase` is in quarters of a cycle."""
    steps = 4 * cycles
    return {i / steps: middle + size * (0, 1, 0, -1)[(i + phase) % 4] for i in range(steps + 1)}


def line(*values):
    """Evenly spaced keys, joined by straight lines."""
    return {**{i / (len(values) - 1): value for i, value in enumerate(values)}, "ease": "linear"}


STAND = dict(bob=wave(0, 0.008, 2), swing=wave(0, 4), halo=wave(1, 0.06, 3), winds=2)
WALK = dict(
    bob=wave(0.018, 0.018, 2, phase=1), lean=5, sway=wave(0, 4), twist=wave(0, 5),
    left_leg=wave(0, 38), right_leg=wave(0, -38), left_arm=wave(0, -35), swing=wave(8, 7, phase=1),
)
HOLD_ON = dict(lean=6, left_arm=-125, right_arm=-95, left_leg=-35, right_leg=-15)
CLIMB = dict(
    lean=6, sway=wave(0, 5), left_arm=wave(-125, 30), right_arm=wave(-95, -25),
    left_leg=wave(-35, -30), right_leg=wave(-15, 30), swing=wave(0, 8, phase=1),
)


def stairs(start, joint, end, lean):
    return {**WALK, "z": line(0, 1), "y": line(start, joint, end), "lean": lean}


def blend_in(motion, share):
    """From the rest pose into a motion, which takes over at `share` of the clip."""
    return {name: {0: REST[name], **keys_within(keys, share, 1)} for name, keys in motion.items()}


def blend_out(motion, share):
    return {name: {**keys_within(keys, 0, share), 1: REST[name]} for name, keys in motion.items()}


def keys_within(keys, start, end):
    keys = keys if isinstance(keys, dict) else {0: keys, 1: keys}
    return {start + time * (end - start): value for time, value in keys.items()}


def clips():
    """Yields name, seconds, whether it loops, and the motion."""
    tread = ON_TREAD
    with_bearings = [
        ("Stand", 3, True, STAND),
        ("OntoStairsUp", 0.4, False, stairs(0, tread, 0.5 + tread, 8)),
        ("AlongStairsUp", 0.45, False, stairs(tread, 0.5 + tread, 1 + tread, 10)),
        ("OffStairsUp", 0.4, False, stairs(tread, 0.5 + tread / 2, 0.5, 8)),
        ("StandStairsUp", 3, True, {**STAND, "y": tread, "left_leg": -35, "right_leg": 12}),
        ("OntoStairsDown", 0.36, False, stairs(0, 0, tread - 0.5, 0)),
        ("AlongStairsDown", 0.38, False, stairs(tread, tread - 0.5, tread - 1, -4)),
        ("OffStairsDown", 0.36, False, stairs(tread, tread - 0.5, -0.5, 0)),
        ("StandStairsDown", 3, True, {**STAND, "y": tread, "left_leg": -15, "right_leg": 30}),
    ]
    for suffix, (offsets, slowness) in BEARINGS.items():
        # The walker sets this clip's speed itself; at speed 1 it lasts for one brush.
        yield "Walk" + suffix, 1 / 3, True, shifted(WALK, offsets)
        for name, seconds, loops, motion in with_bearings:
            yield name + suffix, seconds * slowness, loops, shifted(motion, offsets)

    # Going up, the transform faces the ladder. Going down it faces away, and the figure turns round by itself.
    low, out = ON_RUNG
    yield "OntoLadderUp", 0.4, False, dict(
        blend_in(CLIMB, 0.3), z={0: 0, 0.5: 0.5 - out, 1: 0.5 - out}, y={0: 0, 0.35: 0, 1: 0.5 + low})
    yield "AlongLadderUp", 0.5, False, dict(CLIMB, z=-out, y=line(low, low + 1))
    yield "OffLadderUp", 0.7, False, dict(
        blend_out(CLIMB, 0.7), z={0: -out, 0.5: -out, 1: 0.5}, y={0: low, 0.65: 0.54, 0.8: 0.5, 1: 0.5})
    yield "StandLadderUp", 3, True, dict(STAND, **HOLD_ON, z=-out, y=low)
    yield "OntoLadderDown", 0.8, False, dict(
        blend_in(CLIMB, 0.4), turn={0: 0, 0.4: 180, 1: 180}, z={0: 0, 0.55: 0.5 + out, 1: 0.5 + out},
        y={0: 0, 0.42: 0, 1: low - 0.5})
    yield "AlongLadderDown", 0.45, False, dict(CLIMB, turn=180, z=out, y=line(low, low - 1))
    yield "OffLadderDown", 0.45, False, dict(
        blend_out(CLIMB, 0.5), turn={0: 180, 0.35: 180, 1: 360}, z={0: out, 0.35: out, 1: 0.5},
        y={0: low, 0.4: -0.5, 1: -0.5})
    yield "StandLadderDown", 3, True, dict(STAND, **HOLD_ON, turn=180, z=out, y=low)

    yield "TransferUp", 0.6, False, dict(WALK, z=line(0, 0.3, 0.5), y=line(0, 0.2, 0.5), tumble={0: 0, 1: -90})
    yield "TransferDown", 0.6, False, dict(WALK, z=line(0, 0.5, 0.5), y=line(0, 0, -0.5), tumble={0: 0, 1: 90})

    # Meeting others.
    yield "Flinch", 0.5, True, dict(
        lean=-14, sway=wave(0, 1.5, 3), left_arm=-120, right_arm=-85, left_leg=-20, swing=wave(0, 6, 2), winds=2)
    yield "Greet", 1, True, dict(lean=10, sway=wave(0, 3), left_arm=wave(-145, 20, 2), swing=wave(0, 4))
    yield "PeerUp", 2, True, dict(bob=wave(0.025, 0.01), lean=-16, right_arm=-140, left_arm=20, swing=wave(0, 5))

    # The lighting of a beacon, in this order.
    raised = dict(lean=-8, right_arm=-140, left_arm=20, halo=1.4)
    yield "RaiseLantern", 0.9, False, dict(
        blend_in(raised, 0.7), bob={0: 0, 0.25: -0.04, 0.7: 0.03, 1: 0}, nod={0: 0, 0.7: -20, 1: -15}, winds=2)
    yield "SwingLantern", 0.8, False, dict(raised, right_arm=wave(-140, 14), swing=wave(0, 30), sway=wave(0, 5), winds=2)
    yield "Kindle", 1, False, dict(
        raised, y={0: 0, 0.2: 0, 0.4: 0.3, 0.6: 0, 1: 0}, bob={0: 0, 0.2: -0.05, 0.4: 0.03, 0.65: -0.04, 1: 0},
        halo={0: 1.4, 0.25: 1.2, 0.4: 3.5, 1: 1.4}, winds=4)
    yield "Bow", 1.6, False, dict(
        lean={0: -8, 0.4: 35, 0.65: 35, 1: 0}, right_arm={0: -140, 0.4: -100, 0.65: -100, 1: -55},
        left_arm={0: 20, 0.4: 55, 0.65: 55, 1: 0}, halo={0: 1.4, 1: 1}, winds=2)

    seated = dict(y=-0.13, boots=0.15, left_leg=-85, right_leg=-85, lean=-4, right_arm=-100, left_arm=-20)
    yield "SitDown", 0.9, False, blend_in(seated, 0.8)
    yield "Doze", 4, False, dict(seated, lean={0: -4, 0.4: 14, 0.5: 2, 1: 22}, halo={0: 1, 1: 0.5})
    yield "Dance", 1.2, False, dict(
        y=wave(0.07, 0.07, 2, phase=3), turn=line(0, 360), sway=wave(0, 10), left_arm=wave(-130, 30, 2),
        right_arm=-120, left_leg=wave(0, 35), right_leg=wave(0, -35), swing=wave(0, 20, 2), winds=4)
    weary = {name: REST[name] + offset for name, offset in BEARINGS["Weary"][0].items()}
    yield "RunDown", 2, False, dict(blend_in(weary, 0.8), nod={0: 0, 0.6: 25, 1: 0})


def shifted(motion, offsets):
    result = dict(motion)
    for name, offset in offsets.items():
        result[name] = mapped(motion.get(name, REST[name]), lambda value: value + offset)
    return result


def mapped(keys, change):
    if not isinstance(keys, dict):
        return change(keys)
    return {time: value if time == "ease" else change(value) for time, value in keys.items()}


def hanging(pose):
    """The lantern's angle to the arm: it hangs straight down, however he leans and holds it."""
    parts = [(pose["swing"], 1), (pose["right_arm"], -1), (pose["lean"], -1)]
    times = sorted({time for keys, _ in parts if isinstance(keys, dict) for time in keys})
    angle = lambda time: sum(sign * value_at(keys, time) for keys, sign in parts)
    return {time: angle(time) for time in times} if times else angle(0)


def value_at(keys, time):
    if not isinstance(keys, dict):
        return keys
    before = max(key for key in keys if key <= time)
    after = min(key for key in keys if key >= time)
    share = (time - before) / (after - before) if after > before else 0
    return keys[before] + (keys[after] - keys[before]) * share


def curves(pose):
    body = "Figure/Body"
    return {
        "Figure": {"position.y": pose["y"], "position.z": pose["z"],
                   "rotation.x": pose["tumble"], "rotation.y": pose["turn"], "rotation.z": 0},
        "Figure/LeftLeg": {"position.z": pose["boots"], "rotation": mapped(pose["left_leg"], pitch)},
        "Figure/RightLeg": {"position.z": pose["boots"], "rotation": mapped(pose["right_leg"], pitch)},
        body: {"position.y": mapped(pose["bob"], lambda bob: HIP_HEIGHT + bob),
               "rotation.x": pose["lean"], "rotation.y": pose["twist"], "rotation.z": pose["sway"]},
        body + "/Head": {"rotation.x": pose["nod"], "rotation.y": 0, "rotation.z": -90},
        # The hat turns about the same point as the head, and the game keeps it on, but for scripted clips.
        body + "/Hat": {"position": [0, NECK_HEIGHT, 0],
                        "rotation.x": pose["nod"], "rotation.y": 0, "rotation.z": 0},
        body + "/Key": {"rotation": mapped(line(0, 180 * pose["winds"]), lambda angle: [0, 0, angle])},
        body + "/LeftArm": {"rotation": mapped(pose["left_arm"], pitch)},
        body + "/RightArm": {"rotation": mapped(pose["right_arm"], pitch)},
        body + "/RightArm/Lantern": {"rotation": mapped(hanging(pose), pitch)},
        body + "/RightArm/Lantern/Halo": {"scale": mapped(pose["halo"], lambda size: [size] * 3)},
    }


def pitch(angle):
    return [angle, 0, 0]


def text(value, seconds=1):
    if isinstance(value, dict):
        keys = [f"{key if key == 'ease' else text(key * seconds)}: {text(item)}" for key, item in value.items()]
        return "{" + ", ".join(keys) + "}"
    if isinstance(value, list):
        return "[" + ", ".join(map(text, value)) + "]"
    return value if isinstance(value, str) else f"{round(value, 3) + 0:g}"


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, seconds, loops, motion in clips():
        lines = [f"# Written by tools/{Path(__file__).name}.", f"wrap: {'Loop' if loops else 'Once'}",
                 f"length: {text(seconds)}", "curves:"]
        for path, properties in curves({**REST, **motion}).items():
            lines.append(f"  {path}:")
            lines += [f"    {key}: {text(keys, seconds)}" for key, keys in properties.items()]
        (FOLDER / f"{name}.yaml").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

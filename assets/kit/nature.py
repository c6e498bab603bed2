"""Clouds, land and plants. Plants are placed by their stalk, and grow upwards until rotated."""

import math
import random

from kit.palette import GREEN, WHITE, alpha, mix
from kit.svg import circle, group, line, linear, outline, path, place, radial


def cloud(x, y, width, underside="#b9d4f7", top=WHITE, **attributes):
    puff = radial(top, (0.55, top), underside, centre=(0.42, 0.2), radius=0.85)
    puffs = ((-8, -13, 22), (18, -7, 17), (-29, 0, 15), (37, 7, 13), (-39, 10, 11), (19, 11, 14), (-20, 11, 14),
             (0, 10, 17))
    return place(x, y, (circle(*each, puff) for each in puffs), scale=width / 100, **attributes)


def ridge(w, base, height, bottom, fill, seed=1, step=12):
    """Rolling land across a picture, filled from its skyline at about `base` to `bottom`."""
    phases = [random.Random(seed * 10 + octave).uniform(0, math.tau) for octave in range(4)]
    skyline = [(x, base + height * sum(math.sin(x / 110 * 2.1 ** octave + phase) / 2.3 ** octave
                                       for octave, phase in enumerate(phases))) for x in range(0, w + step, step)]
    return path(outline([*skyline, (w + step, bottom), (0, bottom)]), fill)


def leaf(x, y, length, rotate=0, material=GREEN, breadth=1):
    veins = "".join(f"M0 {-at}q{side * 8} -4 {side * (22 - at / 7)} -15"
                    for at in range(12, 76, 14) for side in (-1, 1))
    return place(x, y, path("M0 0C-36-18-30-66 0-100C30-66 36-18 0 0", linear(material.base, material.deep),
                            stroke=material.dark, stroke_width=1.2),
                 path("M0 0C-36-18-30-66 0-100Z", linear(alpha(material.light, 0.65), alpha(material.light, 0.05))),
                 line("M0 0V-92" + veins, material.dark, 1.2, opacity=0.45),
                 scale=(breadth * length / 100, length / 100), rotate=rotate)


def frond(x, y, length, rotate=0, material=GREEN, bend=1):
    """A palm leaf that arches to the right, or to the left when `bend` is -1."""
    def leaflet(share, side):
        reach = 34 * math.sin(math.pi * (0.2 + 0.68 * share))
        return place(34 * share * share, -100 * share + 14 * share ** 3,
                     path(f"M0 0Q-6 {-reach / 2:.1f} 1 {-reach:.1f}Q4 {-reach / 2:.1f} 0 0",
                          linear(mix(material.base, material.light, 0.3 - side * 0.3), material.deep)),
                     rotate=48 * share + side * (68 - 48 * share))

    return place(x, y, (leaflet(index / 14, side) for index in range(2, 15) for side in (-1, 1)),
                 line("M0 0Q2-55 34-86", material.deep, 1.4), scale=(bend * length / 100, length / 100), rotate=rotate)


def bush(x, y, size, rotate=0, material=GREEN):
    fan = ((-72, 0.72), (70, 0.76), (-38, 0.92), (36, 0.88), (0, 1))
    return group(leaf(x, y, size * share, rotate + angle, material) for angle, share in fan)

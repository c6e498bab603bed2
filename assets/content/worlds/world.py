"""What makes up a machine's world, and the parts that the symbols and reel frames of all worlds share.

A symbol is a function that draws round the origin, within 69 of it each way.
"""

from typing import Callable, NamedTuple

from kit.lettering import SCRIPT, lettering, text_width
from kit.light import rays, shadow, sparkle
from kit.palette import BLACK, GOLD, WHITE, Material, alpha
from kit.surfaces import framed
from kit.svg import clip, group, linear, place, radial, rect
from pipeline.rules import RULES, machine

SYMBOL_SIZE = RULES.reel_width
BACKDROP_SIZE = (1140, 856)
FRAME_BORDER = 17  # Above and below the reel beds.
IVORY = Material(WHITE, WHITE, GOLD.light, GOLD.base)  # For script over scenery.


class World(NamedTuple):
    machine_id: int
    folder: str
    material: Material  # Its leading colour.
    symbols: tuple  # From symbol 1.
    specials: dict  # "wild", and "bonus" and "scatter" where they have a picture of their own.
    backdrop: Callable  # (w, h)
    frame: Callable  # (w, h, beds), where `beds` is the box round all five.
    poster: Callable  # (w, h): the ground of its hall tile.
    mascot: Callable  # The figure on its hall tile: about 250 x 225, standing on the origin.
    motto: str  # How its reels move.

    @property
    def machine(self):
        return machine(self.machine_id)

    @property
    def theme(self):
        return self.machine.theme


def plaque(material, rim=GOLD, radius=20, half=65):
    """The jewel-bright ground of a high or special symbol; a `radius` of `half` makes it round."""
    box, inner = (-half, -half, 2 * half, 2 * half), half - 7
    ground = radial(material.light, (0.4, material.base), (0.8, material.deep), material.dark, radius=0.66)
    return group(shadow(framed(*box, ground, radius, rim, 6), dy=2, spread=1.2),
                 clip(rect(-inner, -inner, 2 * inner, 2 * inner, BLACK, radius - 7),
                      rays(0, 0, half * 1.4, material.light, 14, 0.5)))


def legend(word, material=GOLD):
    """The word across the foot of a special symbol."""
    return lettering(word, 0, 44, 44 - 2 * len(word), material, max_width=120, outline_width=4.2)


def reel_beds(beds, middle, ends, edge):
    """The five plain beds, shaded like drums from `ends` to `middle`."""
    left, top, _, h = beds
    drum = linear(ends, (0.22, middle), (0.78, middle), ends)
    sides = linear(alpha(ends, 0.55), (0.12, alpha(ends, 0)), (0.88, alpha(ends, 0)), alpha(ends, 0.55), to=(1, 0))
    for reel in range(RULES.reel_count):
        box = (left + reel * (RULES.reel_width + RULES.reel_gap), top, RULES.reel_width, h)
        yield rect(*box, drum, 3, stroke=edge, stroke_width=2, paint_order="stroke"), rect(*box, sides, 3)


def dividers(beds):
    """The x of the middle of each gap between two beds."""
    return [beds[0] + reel * (RULES.reel_width + RULES.reel_gap) - RULES.reel_gap / 2
            for reel in range(1, RULES.reel_count)]


def logo(world, x, y, scale=1):
    """The machine's name in two lines, 250 x 90."""
    first, second = world.theme.title.split()
    dark = world.material.dark
    script = lettering(first, 0, 0, 41, IVORY, SCRIPT, outline=dark, edge=None, depth=1.5)
    return place(x, y, place(0, -23, script, rotate=-4), sparkle(text_width(first, 41, SCRIPT) / 2 + 16, -22, 13),
                 lettering(second.upper(), 0, 18, 52, outline=dark, max_width=226), scale=scale)

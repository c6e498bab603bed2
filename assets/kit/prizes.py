"""Riches and trophies, built from the figures."""

from kit.figures import chip, stack, star
from kit.lettering import lettering
from kit.light import glow, sparkle
from kit.palette import BLACK, BLUE, CREAM, GOLD, PINK, RED, VIOLET, WHITE, alpha
from kit.surfaces import framed, metal
from kit.svg import ellipse, line, linear, path, place, rect

# The stacks of a hoard, back to front: x, y, height, and the least richness at which the stack is there.
_STACKS = ((-20, -15, 6, 6), (22, -15, 7, 7), (0, -9, 5, 3), (-38, -5, 4, 4), (38, -5, 3, 5), (-19, 4, 3, 2),
           (19, 6, 2, 1), (-50, 10, 1, 6), (50, 11, 1, 7))
_CHIP_COLORS = (VIOLET, PINK, VIOLET, BLUE, VIOLET, RED, BLUE)  # By that richness.
RICHEST = 7


def hoard(token, x, y, width, richness=RICHEST):
    """Stacks of `chip` or `coin` round (x, y), from a few at richness 1 to a heap `width` wide."""
    stacks = [each for each in _STACKS if each[3] <= richness]
    middle = (min(each[0] for each in stacks) + max(each[0] for each in stacks)) / 2
    top = min(sy - 6 * count for _, sy, count, _ in stacks)
    heap = [[glow(sx, sy + 10, 30, BLACK, 0.5, ry=11),
             stack(token, sx, sy, 20, count, material=_CHIP_COLORS[rank - 1] if token is chip else GOLD)]
            for sx, sy, count, rank in stacks]
    return place(x, y, place(-middle, -(top + 18) / 2, heap, sparkle(middle + 12, top + 4, 9)), scale=width / 140)


def trophy(x, y, size):
    shine = linear(GOLD.deep, (0.25, GOLD.light), (0.5, GOLD.base), (1, GOLD.deep), to=(1, 0))
    handles = "M-26-34C-54-40-50-4-18 2M26-34C54-40 50-4 18 2"
    edge = {"stroke": GOLD.dark, "stroke_width": 2.5}
    return place(x, y, line(handles, GOLD.dark, 10), line(handles, GOLD.base, 5.5),
                 path("M-6 8Q-3 24-16 31H16Q3 24 6 8Z", shine, **edge),
                 path("M-30-42C-31-6-16 12 0 13C16 12 31-6 30-42Z", shine, **edge),
                 rect(-34, -47, 68, 9, metal(), 4, **edge), framed(-25, 30, 50, 17, VIOLET.deep, 4, rim_width=2.5),
                 star(0, -16, 14, RED), ellipse(-20, -23, 2.5, 11, alpha(WHITE, 0.7)), scale=size / 100)


def sevens(x, y, width):
    """Three reels that show sevens, in a gold case centred on (x, y)."""
    drum = linear(CREAM.dark, (0.3, WHITE), (0.7, WHITE), CREAM.dark)
    reels = [[rect(left, -46, 72, 92, drum, 9), lettering("7", left + 36, -2, 88, RED, outline=GOLD.dark,
                                                         outline_width=4, edge=GOLD.light, depth=2)]
             for left in (-113, -36, 41)]
    return place(x, y, framed(-125, -58, 250, 116, RED.dark, 20, rim_width=7), reels, scale=width / 250)

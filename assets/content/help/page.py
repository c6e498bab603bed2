"""What all help pages share: their ground, heading and footnote, and the cards between those."""

from content.worlds.world import BACKDROP_SIZE
from kit.lettering import SCRIPT, lettering, text
from kit.light import glow
from kit.palette import GOLD, NIGHT, VIOLET, WHITE, alpha
from kit.surfaces import framed, inset
from kit.svg import clip, linear, place, rect

PAGE_SIZE = WIDTH, HEIGHT = (800, 440)
_RADIUS, _MARGIN, _GAP = 14, 16, 8
_CARDS_TOP, _CARDS_BOTTOM = 62, 402


def page(heading, footnote, world=None):
    """Over the scenery of a world, or on plain violet."""
    scenery = glow(WIDTH / 2, HEIGHT / 2, WIDTH * 0.7, VIOLET.deep, ry=HEIGHT * 0.8)
    if world:
        dark = world.material.dark
        scenery = [place(0, -70, world.backdrop(*BACKDROP_SIZE), scale=WIDTH / BACKDROP_SIZE[0]),
                   rect(0, 0, *PAGE_SIZE, linear(alpha(dark, 0.55), (0.2, alpha(dark, 0.25)), (0.85, alpha(dark, 0.4)),
                                                 (0.92, alpha(dark, 0.92))))]
    yield framed(0, 0, *PAGE_SIZE, NIGHT.deep, _RADIUS, rim_width=2)
    yield clip(inset(0, 0, *PAGE_SIZE, 3, WHITE, _RADIUS), scenery)
    yield lettering(heading, WIDTH / 2, 31, 36, face=SCRIPT, edge=None, max_width=WIDTH - 2 * _MARGIN)
    yield text(footnote, WIDTH / 2, HEIGHT - 21, 19, GOLD.light, max_width=WIDTH - 2 * _MARGIN)


def cells(*row_lengths):
    """Yields the boxes of equal cards, row by row. Short rows are centred."""
    across = (WIDTH - 2 * _MARGIN + _GAP) / max(row_lengths)
    down = (_CARDS_BOTTOM - _CARDS_TOP + _GAP) / len(row_lengths)
    for row, length in enumerate(row_lengths):
        left = (WIDTH - length * across + _GAP) / 2
        for index in range(length):
            yield left + index * across, _CARDS_TOP + row * down, across - _GAP, down - _GAP


def card(x, y, w, h):
    return rect(x, y, w, h, linear(alpha(NIGHT.deep, 0.88), alpha(NIGHT.dark, 0.92)), 10, stroke_width=1.2,
                stroke=linear(alpha(GOLD.base, 0.8), alpha(GOLD.deep, 0.3)))

"""The arena's table, and what is shown on it during a round."""

from kit.figures import chip, star
from kit.light import glow, shadow
from kit.palette import BLACK, BLUE, GOLD, GREEN, NIGHT, RED, TEAL, VIOLET, WHITE, alpha, mix
from kit.regalia import laurel
from kit.surfaces import bulb, framed, gloss, inset, metal
from kit.svg import blur, circle, clip, define, ellipse, group, line, linear, place, polar, radial, rect
from pipeline.registry import Folder

arena = Folder("images/ArenaSlotCommon")

_WINDOW = (816, 452)
_WINDOW_RADIUS = 12
_DIAL = (176, 176)
_RING_RADIUS, _RING_WIDTH = 76, 16
_SECONDS = 12


@arena.picture("arena-table.png", (980, 540))
def table(w, h):
    window = ((w - _WINDOW[0]) / 2, (h - _WINDOW[1]) / 2, *_WINDOW)
    yield _padded_rim(10, 6, w - 20, h - 14)
    yield _lamp_rail(window[0] - 28, window[1] - 11, window[2] + 56, window[3] + 22)
    yield inset(*window, -5, metal(), _WINDOW_RADIUS, stroke=GOLD.dark, stroke_width=1.5)
    yield clip(rect(*window, WHITE, _WINDOW_RADIUS), place(*window[:2], _felt(*_WINDOW)))


def _padded_rim(*box):
    radius = 84
    yield shadow(framed(*box, NIGHT.base, radius, rim_width=4), dy=2, spread=3.5, opacity=0.7)
    yield blur(5, inset(*box, 24, "none", radius, stroke=NIGHT.light, stroke_width=26),
               inset(*box, 19, "none", radius, stroke=linear(VIOLET.light, VIOLET.base), stroke_width=4))
    yield inset(*box, 10, "none", radius, stroke=alpha(GOLD.base, 0.6), stroke_width=1.3, stroke_dasharray="6 6")


def _lamp_rail(x, y, w, h):
    yield framed(x, y, w, h, NIGHT.deep, 34, rim_width=2.5)
    yield (bulb(column, row, 4.5) for column in (x + 13, x + w - 13) for row in range(int(y) + 41, int(y + h) - 30, 28))


def _felt(w, h):
    green = mix(GREEN.deep, TEAL.deep, 0.45)
    weave = define("pattern", line("M0 4L4 0", alpha(BLACK, 0.13), 1), width=4, height=4, patternUnits="userSpaceOnUse")
    yield rect(0, 0, w, h, radial(green, mix(green, BLACK, 0.62), centre=(0.5, 0.45), radius=0.72))
    yield group(inset(0, 0, w, h, 30, "none", 150, stroke=GOLD.base, stroke_width=2.5),
                inset(0, 0, w, h, 38, "none", 150, stroke=GOLD.base), laurel(w / 2, h / 2, 128),
                star(w / 2, h / 2, 74), opacity=0.3)
    yield rect(0, 0, w, h, weave)
    yield blur(7, rect(0, 0, w, h, "none", _WINDOW_RADIUS, stroke=BLACK, stroke_width=18), opacity=0.7)


@arena.picture("table-black1.png", _WINDOW)
def window_mask(w, h):
    yield rect(0, 0, w, h, BLACK, _WINDOW_RADIUS)


@arena.picture("coin.png", (40, 40))
def flying_chip(w, h):
    yield chip(w / 2, h / 2, w / 2 - 1)


@arena.picture("N-BG.png", (200, 68))
def win_plaque(w, h):
    yield shadow(framed(3, 3, w - 6, h - 9, linear(VIOLET.deep, NIGHT.deep), 18, rim_width=3.5), dy=2, spread=1.5)
    yield rect(10, 9, w - 20, 22, gloss(0.25), 11)


def result_pill(w, h, material, rim):
    yield framed(0, 9, w, h - 18, linear(material.deep, (0.6, material.dark)), h, rim, 2.2)
    yield rect(9, 13, w - 18, 12, gloss(0.3), 6)


arena.picture("N-01-bg.png", (156, 52), result_pill, BLUE, BLUE)
arena.picture("N-02-bg.png", (156, 52), result_pill, RED, GOLD)


def _ticks(color):
    """Lines across the countdown's ring, one for each second."""
    across = f"M0 {-_RING_RADIUS - _RING_WIDTH / 2}v{_RING_WIDTH}"
    return [place(0, 0, line(across, color, 1.6, stroke_linecap="butt"), rotate=360 * second / _SECONDS)
            for second in range(_SECONDS)]


@arena.picture("Time-bg.png", _DIAL)
def dial(w, h):
    face = _RING_RADIUS - _RING_WIDTH / 2
    yield framed(0, 0, w, h, NIGHT.dark, w / 2, rim_width=3.2)
    yield place(w / 2, h / 2, circle(0, 0, _RING_RADIUS, "none", stroke=NIGHT.base, stroke_width=_RING_WIDTH - 4),
                _ticks(NIGHT.dark),
                framed(-face, -face, 2 * face, 2 * face, radial(NIGHT.light, NIGHT.deep), face, rim_width=3),
                (circle(*polar(0, 0, face - 9, 360 * second / _SECONDS), 1.4, GOLD.deep) for second in range(_SECONDS)),
                ellipse(0, -32, 44, 27, gloss(0.2)), glow(0, 46, 40, VIOLET.base, 0.5, ry=14))


def countdown_ring(w, h, material):
    inner, outer = _RING_RADIUS - _RING_WIDTH / 2, _RING_RADIUS + _RING_WIDTH / 2
    tube = radial((inner / outer, material.deep), (0.88, material.base), (0.92, material.light), (0.96, material.base),
                  material.deep, centre=(0, 0), radius=outer, gradientUnits="userSpaceOnUse")
    yield place(w / 2, h / 2, circle(0, 0, _RING_RADIUS, "none", stroke=tube, stroke_width=_RING_WIDTH),
                _ticks(material.dark))


for letter, material in (("G", GREEN), ("Y", GOLD), ("R", RED)):
    arena.picture(f"Time-{letter}.png", _DIAL, countdown_ring, material)

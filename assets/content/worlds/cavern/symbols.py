"""Gem Cascade's jewels: loose stones pay least, then those set in silver, then those set in gold."""

from content.worlds.world import legend, plaque
from kit.figures import star_points
from kit.jewels import brilliant_cut, facet, regular, scaled, step_cut, symmetric
from kit.light import glow, rays, shadow, sparkle
from kit.palette import BLUE, GOLD, GREEN, NIGHT, ORANGE, PINK, RED, SILVER, TEAL, VIOLET, WHITE, Material
from kit.relief import ball, embossed
from kit.surfaces import metal
from kit.svg import linear, path, place, polygon, rect

_PERIDOT = Material("#f0ffa0", "#b4e020", "#6ea410", "#35560a")
_EMERALD = Material("#8cffc0", "#10c468", "#068048", "#034028")
_TOPAZ = Material("#fffac0", "#ffdc20", "#e0a000", "#805000")
_PEARL = Material(WHITE, "#fff0f6", "#e0bcd8", "#8c74b0")
_ICE = Material("#f0fcff", "#b4e4ff", "#6aa4e8", "#3450a0")


def _set_in(rim, girdle, cut, material):
    yield glow(0, 0, 69, material.base, 0.9)
    yield embossed(polygon(girdle, rim.dark, stroke=rim.dark, stroke_width=19),
                   polygon(girdle, rim.base, stroke=metal(rim), stroke_width=16), depth=1.5)
    yield cut(girdle, material), (ball(x, y, 4.4 if rim is GOLD else 3, rim) for x, y in scaled(girdle, 1.07))


def amber():
    return brilliant_cut(regular(10, 50), ORANGE)


def aquamarine():
    drop = symmetric((0, -66), (22, -38), (39, -6), (41, 18), (26, 39), (0, 47))
    return place(0, 9, brilliant_cut(drop, TEAL))


def peridot():
    return place(0, 10, step_cut(symmetric((8, -60), (57, 26), (49, 40)), _PERIDOT))


def amethyst():
    return _set_in(SILVER, regular(10, 39, 1.38), brilliant_cut, VIOLET)


def topaz():
    return _set_in(SILVER, symmetric((32, -43), (43, -32), (43, 32), (32, 43)), step_cut, _TOPAZ)


def pearl():
    yield glow(0, 0, 69, PINK.base, 0.8), rect(-22, 38, 44, 18, metal(SILVER), 7, stroke=SILVER.dark)
    yield (place(0, 46, path("M0 0L-16-84A16 16 0 0 1 16-84Z", linear(PINK.light, PINK.deep, PINK.dark),
                             stroke=SILVER.base, stroke_width=3), scale=1 - abs(turn) / 230, rotate=turn)
           for turn in (-54, 54, -36, 36, -18, 18, 0))
    yield shadow(ball(0, 14, 33, _PEARL)), glow(16, 20, 15, TEAL.light, 0.4), sparkle(-14, -4, 14)


def sapphire():
    return _set_in(GOLD, regular(6, 55, turn=30), step_cut, BLUE)


def emerald():
    return _set_in(GOLD, symmetric((22, -56), (37, -40), (37, 40), (22, 56)), step_cut, _EMERALD)


def ruby():
    heart = symmetric((0, -30), (17, -47), (40, -46), (55, -26), (51, 2), (29, 30), (0, 54))
    return _set_in(GOLD, heart, brilliant_cut, RED)


def diamond():
    table = [(x, -42) for x in (-36, -12, 12, 36)]
    girdle = [(x, -12) for x in (-63, -34, 0, 34, 63)]
    tip = (0, 60)
    yield glow(0, 0, 69, BLUE.light, 0.8), rays(0, 0, 69, WHITE, 12)
    yield polygon([table[0], table[-1], girdle[-1], tip, girdle[0]], _ICE.dark, stroke=metal(), stroke_width=8)
    for index, top in enumerate(table):
        left, right = girdle[index:index + 2]
        keel = ((left[0] + right[0]) * 0.3, 18)
        yield facet([left, top, right], _ICE, 0.72 - index * 0.13)
        yield index < 3 and facet([top, table[index + 1], right], _ICE, 0.98 - index * 0.1)
        yield facet([left, right, tip], _ICE, (0.5, 0.8, 0.42, 0.16)[index])
        yield facet([left, right, keel], (_ICE, _ICE, _PEARL, _ICE)[index], (0.26, 0.46, 0.6, 0.5)[index])
    yield sparkle(-34, -38, 24), sparkle(40, 8, 15), sparkle(48, -50, 10)


def wild():
    corners = star_points(0, -10, 52, 0.62, 6)
    spectrum = (RED, ORANGE, GOLD, GREEN, BLUE, PINK)
    yield plaque(NIGHT._replace(light=VIOLET.light, base=VIOLET.deep)), glow(0, -10, 58, WHITE, 0.6)
    yield polygon(corners, WHITE, stroke=WHITE, stroke_width=4)
    yield (facet([(0, -10), corners[index - 1], corner], spectrum[index // 2], 0.36 if index % 2 else 0.6)
           for index, corner in enumerate(corners))
    yield sparkle(0, -10, 26), legend("WILD")


JEWELS = (amber, aquamarine, peridot, amethyst, topaz, pearl, sapphire, emerald, ruby, diamond)

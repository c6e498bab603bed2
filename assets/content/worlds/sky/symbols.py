"""Sky High's flying things."""

import math

from content.worlds.world import legend, plaque
from kit.figures import star_points
from kit.gifts import gift
from kit.light import glow, sparkle
from kit.nature import cloud
from kit.palette import BLUE, BROWN, CREAM, GOLD, GREEN, INK, ORANGE, PINK, RED, SILVER, TEAL, VIOLET, WHITE, alpha
from kit.relief import ball, column, cutout, highlight, rounded
from kit.surfaces import enamel
from kit.svg import circle, clip, ellipse, line, linear, path, place, polygon, radial, rect

_SHEEN = radial(alpha(WHITE, 0.5), (0.4, alpha(WHITE, 0)), (0.6, alpha(INK, 0)), alpha(INK, 0.55), centre=(0.35, 0.3),
                radius=0.8)


def _gores(shape, first, second):
    """Striped silk. `shape(share)` is the path of the part within that share of its width."""
    for index in range(4):
        material = (first, second)[index % 2]
        yield path(shape(math.cos(index * math.pi / 7)), linear(material.base, (0.6, material.base), material.deep))
    yield path(shape(1), _SHEEN)


def hot_air_balloon(x, y, size, first=RED, second=GOLD, **attributes):
    def envelope(share):
        return (f"M0-50C{50 * share}-50 {48 * share}-4 {11 * share} 26H{-11 * share}"
                f"C{-48 * share}-4 {-50 * share}-50 0-50Z")

    bunting = "M-40-14Q0 0 40-14"
    return place(x, y, line("M-10 26L-7 39M10 26L7 39M0 26V39", BROWN.deep, 1), glow(0, 31, 7, GOLD.base),
                 _gores(envelope, first, second),
                 clip(path(envelope(1), WHITE), line(bunting, BLUE.deep, 6),
                      line(bunting, WHITE, 2.6, stroke_dasharray="0 7")),
                 rect(-12, 24, 24, 4, column(first), 2), path("M-9 39h18l-2 11h-14Z", column(BROWN)),
                 rect(-10, 38, 20, 3.4, column(GOLD), 1.5), highlight(-17, -36, 8), scale=size / 100, **attributes)


def biplane(x, y, size, rotate=-14):
    def wing(top):
        return path(f"M-20 {top}l14-7h36q8 2 2 6l-9 6h-40q-6-2-3-5", enamel(GOLD), stroke=GOLD.dark, stroke_width=0.7)

    return place(x, y, path("M-47 0L-50-21Q-42-26-31-5Z", enamel(GOLD)), line("M12 10L16 25L25 10", INK, 2),
                 circle(16, 26, 5, SILVER.base, stroke=INK, stroke_width=4), ball(-8, -11, 6, BROWN),
                 path("M-48-4L4-10H32Q43-9 43 1T32 13H6Q-20 10-48 2Z", enamel(RED)),
                 line("M-42-1L30 0", WHITE, 2.2), rect(33, -10, 9, 22, enamel(SILVER), 4), wing(12),
                 line("M-9 10L-6-20M21 10L24-20", BROWN.dark, 2), line("M-9 10L24-20M21 10L-6-20", SILVER.base, 0.6),
                 wing(-22), path("M-52 3l6-5h14l-4 6Z", GOLD.base), ellipse(46, 1, 3.4, 24, alpha(WHITE, 0.85)),
                 ball(46, 1, 4, GOLD), scale=size / 100, rotate=rotate)


def rainbow(x, y, radius, band, **attributes):
    return place(x, y, (line(f"M{-reach} 0A1 1 0 0 1 {reach} 0", material.base, band + 0.5, stroke_linecap="butt")
                        for index, material in enumerate((RED, ORANGE, GOLD, GREEN, BLUE, VIOLET))
                        for reach in [radius - index * band]), **attributes)


def white_cloud():
    return cutout(cloud(20, -20, 76, BLUE.base, BLUE.light), cloud(0, 12, 124, "#8fb8f0"), color=BLUE.dark)


def kite():
    corners = ((0, -48), (36, -12), (0, 50), (-36, -12))
    sails = (polygon([(0, -12), corners[index - 1], corners[index]], enamel(material))
             for index, material in enumerate((GREEN, GOLD, GREEN, GOLD)))
    bows = (place(x, y, path("M-9-6L9 6V-6L-9 6Z", material.base), rotate=turn)
            for x, y, turn, material in ((-38, 41, 60, ORANGE), (-20, 55, 100, GOLD), (8, 53, 80, GREEN)))
    return cutout(line("M-18 22C-54 30-44 56-20 55S20 48 36 58", WHITE, 2.2), bows,
                  place(12, -18, sails, line("M0-48V50M-36-12H36", BROWN.deep, 2.4), rotate=36, scale=1.06),
                  color=BLUE.dark)


def toy_balloons():
    bunch = ((-31, -14, -20, VIOLET), (31, -16, 20, TEAL), (0, -28, 0, PINK))
    return cutout((line(f"M{x * 0.66} {y + 32}L0 44q-8 8 {x / 3} 18", WHITE, 1.5) for x, y, _, _ in bunch),
                  (place(x, y, path("M0 24l5 7h-10Z", material.deep), ball(0, 0, 28, material), scale=(1, 1.2),
                         rotate=turn) for x, y, turn, material in bunch),
                  path("M-10 38L10 50V38L-10 50Z", GOLD.base), color=BLUE.dark)


def swallow():
    yield plaque(TEAL, SILVER, 58, 58)
    yield cutout(path("M14-8C26-28 22-48 6-63C4-44-8-30-6-4Z", linear(BLUE.deep, BLUE.dark)),
                 path("M48-10C40 22 4 30-20 26L-44 58L-32 26L-64 34L-24 10C0 0 14-22 34-22Q46-21 48-10", rounded(BLUE)),
                 path("M46-6C36 22 4 30-20 26C6 18 22 6 30-6Z", linear(WHITE, SILVER.deep)),
                 path("M48-11Q46 2 38 9Q28 4 29-6Z", ORANGE.base), path("M46-16L61-11L47-7Z", GOLD.base),
                 path("M20-4C10-34-26-48-62-46Q-52-36-42-33Q-40-24-30-20Q-27-11-18-8Q-14 4-4 10Z", rounded(BLUE),
                      stroke=BLUE.dark, stroke_width=1),
                 line("M-42-33L-8-22M-30-20L-2-13M-18-8L3-4", BLUE.dark, 1, opacity=0.6),
                 circle(38, -14, 3, INK), circle(37, -15, 1, WHITE), color=BLUE.dark)


def plane():
    yield plaque(BLUE, GOLD, 63, 63), cloud(-14, 36, 62), cloud(24, -38, 36)
    yield cutout(biplane(1, 0, 128)), sparkle(-42, -44, 13)


def balloon():
    yield plaque(PINK._replace(deep=VIOLET.base, dark=VIOLET.dark), GOLD, 63, 63)
    yield cloud(-33, 34, 56, PINK.light), cloud(35, 26, 52, PINK.light)
    yield cutout(hot_air_balloon(0, -1, 130)), sparkle(46, -42, 14), sparkle(-52, -8, 9)


def wild():
    yield plaque(RED), glow(0, -10, 58, GOLD.light)
    yield cutout(polygon(star_points(0, -10, 54, 0.66, 12), radial(GOLD.light, (0.6, GOLD.base), ORANGE.base)),
                 color=ORANGE.dark)
    yield circle(0, -10, 34, ORANGE.deep), ball(0, -10, 32.5, GOLD._replace(dark=ORANGE.base))
    yield line("M-18-14q6-8 12 0M6-14q6-8 12 0M-14 0Q0 14 14 0", ORANGE.dark, 3.2)
    yield glow(-21, -3, 9, RED.base, 0.6), glow(21, -3, 9, RED.base, 0.6), legend("WILD")


def bonus():
    def canopy(share):
        return f"M{-48 * share} -24C{-46 * share} -74 {46 * share} -74 {48 * share} -24Q0-34 {-48 * share} -24"

    yield plaque(GREEN), line("M-47-24L-14 4M-20-28L-6 4M20-28L6 4M47-24L14 4", WHITE, 1.4)
    yield cutout(_gores(canopy, PINK, CREAM), gift(0, 6, 58, VIOLET)), legend("BONUS", CREAM)


def scatter():
    yield plaque(BLUE, SILVER), cutout(rainbow(0, 8, 53, 6.4), cloud(-36, 12, 56), cloud(36, 12, 56), color=BLUE.dark)
    yield legend("SCATTER", CREAM), sparkle(44, -44, 11)

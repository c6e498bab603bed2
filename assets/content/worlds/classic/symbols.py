"""Lucky Classic's fruit, bell and seven."""

from content.worlds.world import legend, plaque
from kit.figures import emoji, star
from kit.light import glow, rays, sparkle
from kit.nature import leaf
from kit.palette import BROWN, CREAM, GOLD, GREEN, INK, ORANGE, PINK, RED, SILVER, VIOLET, WHITE, Material, mix
from kit.relief import ball, column, cutout, highlight, rounded
from kit.surfaces import gloss, metal
from kit.svg import circle, ellipse, line, linear, path, place, polar, radial

_LEMON = Material("#fffbc8", "#ffe528", "#f5b800", "#b87400")
_SEVEN = "M-44-50H48V-28Q14 8 12 54H-28Q-22 8 12-23H-22V-13H-44Z"


def cherries():
    stems = "M-29 8Q-20-32 10-55Q14-18 30 12"
    return cutout(line(stems, GREEN.dark, 6.5), line(stems, GREEN.base, 3.5), leaf(9, -53, 54, 104),
                  leaf(9, -53, 46, -98), ball(-30, 25, 30, RED), ball(29, 31, 30, RED), color=RED.dark)


def lemon():
    peel = path("M-64 0Q-62-8-54-12C-40-52 40-52 54-12Q62-8 64 0Q62 8 54 12C40 52-40 52-54 12Q-62 8-64 0",
                rounded(_LEMON))
    pores = (circle(*polar(4, 2, 20 + index * 7 % 16, 75 + index * 9), 1.2, _LEMON.dark, opacity=0.35)
             for index in range(16))
    return cutout(leaf(22, -36, 58, -72), place(0, 8, peel, pores, highlight(-14, -25, 20, -12), rotate=-24),
                  color=_LEMON.dark)


def plum():
    return cutout(line("M3-34Q2-50-8-60", BROWN.deep, 6), leaf(2, -44, 56, 78),
                  path("M2-38C40-54 62-14 50 20C42 46 16 60 0 62C-18 60-44 46-51 18C-60-16-36-52 2-38",
                       rounded(VIOLET)),
                  path("M2-37C26-14 28 28 4 60C20 26 18-12 2-37", VIOLET.dark, opacity=0.6),
                  glow(26, 38, 22, PINK.base, 0.55), highlight(-26, -16, 16, -55), color=VIOLET.dark)


def watermelon():
    def half(radius, fill):
        return path(f"M{-radius} 0A{radius} {radius + 6} 0 0 0 {radius} 0Z", fill)

    seeds = (place(*polar(0, 0, radius, angle), path("M0-6Q6 4 0 5Q-6 4 0-6", INK), circle(-1, 1, 0.9, WHITE),
                   rotate=angle - 180)
             for radius, angles in ((39, range(112, 250, 27)), (21, (130, 180, 230))) for angle in angles)
    flesh = radial(RED.light, (0.6, RED.base), RED.deep, centre=(0.5, 0), radius=1)
    return cutout(place(-7, -20, half(64, linear(GREEN.base, GREEN.deep)), half(56, "#eaffc8"), half(51, flesh),
                        path("M-64 0L-54-11H56L64 0Z", GREEN.base), path("M-56 0L-48-11H50L56 0Z", "#f6ffe2"),
                        path("M-51 0L-44-11H46L51 0Z", RED.light), seeds, rotate=-22), color=GREEN.dark)


def bell():
    body = [circle(0, -52, 8, "none", stroke=GOLD.deep, stroke_width=5),
            path("M0-48C30-48 34-22 36 0C38 20 46 26 54 38H-54C-46 26-38 20-36 0C-34-22-30-48 0-48", column(GOLD)),
            line("M-40 19Q0 8 40 19", RED.deep, 6, stroke_linecap="butt"),
            ellipse(0, 39, 53, 12, linear(BROWN.dark, GOLD.dark), stroke=metal(), stroke_width=6),
            ball(4, 47, 12, GOLD), star(0, -12, 15, RED), highlight(-19, -28, 11, -62)]
    yield rays(0, 0, 69, ORANGE.base, 12)
    yield cutout(place(0, 1, body, rotate=12), color=GOLD.dark)
    yield sparkle(38, -30, 15), sparkle(-46, 20, 10)


def seven():
    flame = ("M-30 56C-66 40-66 4-54-18Q-52-2-44 2C-56-26-44-50-26-64Q-28-48-16-44Q-10-58 6-66Q4-52 16-46Q30-50 36-64"
             "C56-44 54-24 48-6Q58-10 60-22C72 16 54 50 20 58Z")
    yield path(flame, linear(RED.base, ORANGE.base, GOLD.base))
    yield place(0, 12, path(flame, linear(ORANGE.light, GOLD.light)), scale=0.8)
    yield cutout(place(0, 3, path(_SEVEN, GOLD.base, stroke=metal(), stroke_width=15),
                       path(_SEVEN, linear(mix(RED.light, RED.base, 0.4), (0.35, RED.base), RED.deep),
                            stroke=RED.dark, stroke_width=2.5),
                       path("M-41-47H45V-38Q0-30-41-34Z", gloss(0.7)), scale=0.95), color=RED.dark)
    yield sparkle(45, -46, 17), sparkle(-26, 50, 10)


def wild():
    yield plaque(VIOLET), glow(0, -14, 52, GOLD.light, 0.7), cutout(star(0, -12, 50))
    yield legend("WILD"), sparkle(-42, -42, 11), sparkle(44, -30, 8)


def scatter():
    shoe = "M-26-50C-50-22-42 26 0 26C42 26 50-22 26-50"
    yield plaque(GREEN, SILVER, 62, 62)
    yield cutout(line(shoe, metal(), 19, stroke_linecap="butt"), line("M-36-52l16 3M36-52l-16 3", GOLD.base, 9),
                 line(shoe, GOLD.dark, 4.5, stroke_dasharray="0 17.5", stroke_dashoffset=-10), color=GOLD.dark)
    yield cutout(emoji("🍀", 0, -12, 42), color=GREEN.dark), legend("SCATTER", CREAM)

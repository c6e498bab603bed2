"""Wild Jungle's animals: the small ones among leaves, the greater in rings of bamboo or frames of gold."""

from functools import partial

from content.worlds.jungle import animals
from content.worlds.world import legend, plaque
from kit.light import glow, sparkle
from kit.nature import leaf
from kit.palette import BLUE, BROWN, CREAM, GOLD, GREEN, ORANGE, PINK, RED, SILVER, TEAL, VIOLET, WHITE, Material
from kit.relief import ball, column, cutout, rounded
from kit.surfaces import metal
from kit.svg import circle, ellipse, line, mirrored, path, place, rect

BAMBOO = Material("#fbf3ac", "#d4c04c", "#8f8a26", "#434a12")
SHADE = Material("#3fa060", "#17703e", "#0c4a2e", "#052618")
OUTLINE = "#14200a"


def _small(animal, tint):
    yield glow(0, 0, 68, tint.base, 0.5)
    yield (leaf(0, 46, 64, angle, SHADE) for angle in (-88, 88, -52, 52))
    yield cutout(animal(), color=OUTLINE)


def _great(animal, ground):
    yield plaque(ground, BAMBOO, 63, 63)
    yield circle(0, 0, 59.5, "none", stroke=BAMBOO.dark, stroke_width=7, stroke_dasharray="2 29.15",
                 stroke_linecap="butt")
    yield (leaf(0, 56, 50, angle, SHADE) for angle in (-84, 84))
    yield cutout(animal(), color=OUTLINE)


def _royal(animal, ground, stone):
    yield plaque(ground, GOLD, 12, 63)
    yield ([circle(x, y, 10, metal(), stroke=GOLD.dark), ball(x, y, 6.5, stone)] for x in (-56, 56) for y in (-56, 56))
    yield cutout(animal(), color=OUTLINE), sparkle(-34, -59, 10), sparkle(59, 28, 9)


ANIMALS = (partial(_small, animals.frog, GREEN), partial(_small, animals.snake, GOLD),
           partial(_small, animals.parrot, BLUE), partial(_small, animals.monkey, ORANGE),
           partial(_great, animals.zebra, BLUE), partial(_great, animals.crocodile, ORANGE),
           partial(_royal, animals.elephant, VIOLET, TEAL), partial(_royal, animals.lion, RED, GREEN))


def wild():
    yield plaque(GREEN), cutout(place(0, -16, animals.tiger()), color=OUTLINE), legend("WILD")


def idol():
    half = [ellipse(35, -8, 9, 15, GOLD.deep), ball(37, 8, 6, RED)]
    eye = [path("M5-22L27-28V-21L5-16Z", GOLD.dark), circle(16, -11, 8, GOLD.dark), ball(16, -11, 6, GREEN)]
    return [(leaf(0, -18, 46, angle, (RED, TEAL)[index % 2], 0.9) for index, angle in enumerate(range(-66, 67, 22))),
            mirrored(half), path("M-32-38H32L29 22Q0 42-29 22Z", column(GOLD)),
            rect(-35, -42, 70, 11, metal(), 3, stroke=GOLD.dark), mirrored(eye),
            path("M-3-18h6l6 22h-18Z", column(GOLD), stroke=GOLD.dark), rect(-17, 10, 34, 11, BROWN.dark, 4),
            line("M-13 14H14", WHITE, 5, stroke_dasharray="5.2 1.7", stroke_linecap="butt")]


def bonus():
    yield plaque(TEAL), cutout(place(0, -2, idol()), color=OUTLINE), legend("BONUS", CREAM)


def scatter():
    toes = ((-34, -18, -28), (-13, -38, -9), (13, -38, 9), (34, -18, 28))
    yield plaque(PINK, SILVER, 63, 63)
    yield cutout((place(x, y, ellipse(0, 0, 10.5, 15, rounded(GOLD)), rotate=turn) for x, y, turn in toes),
                 path("M0-18C14-18 16-6 26 4S24 30 12 26Q0 22-12 26C-24 30-36 14-26 4S-14-18 0-18", rounded(GOLD)),
                 color=PINK.dark)
    yield legend("SCATTER", CREAM)

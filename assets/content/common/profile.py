"""Portraits, their rings and frames, and the rows of the profile card."""

from kit.figures import star
from kit.icons import HEART, icon
from kit.lettering import DISPLAY, text
from kit.light import glow, shadow
from kit.palette import CREAM, GOLD, INK, NIGHT, RED, SILVER, VIOLET, WHITE, alpha, mix
from kit.surfaces import enamel, framed
from kit.svg import circle, ellipse, linear, path, place, radial, rect
from pipeline.registry import Folder

common = Folder("images/Common")

common.picture("head-size.png", (80, 80), lambda w, h: circle(w / 2, h / 2, w / 2, WHITE))
common.picture("profile-frame.png", (150, 150), lambda w, h: framed(0, 0, w, h, VIOLET.dark, 7, rim_width=4.2))


def silhouette(w, h):
    figure = linear(WHITE, SILVER.deep)
    yield rect(0, 0, w, h, radial(VIOLET.light, VIOLET.base, VIOLET.deep, centre=(0.5, 0.35), radius=0.8))
    yield place(0, 0, path("M14 102C14 72 32 64 50 64C68 64 86 72 86 102Z", figure),
                glow(50, 65, 20, VIOLET.dark, 0.6, ry=8), ellipse(50, 41, 18, 20, figure), scale=w / 100)


common.picture("head.png", (88, 88), silhouette)
common.picture("head-2.png", (140, 140), silhouette)


def ring(x, y):
    """Gold that darkens towards the bottom, where a seat's name crosses it."""
    paint = linear(GOLD.light, (0.25, GOLD.base), (0.55, GOLD.deep), (0.74, GOLD.dark), (0.9, NIGHT.base))
    yield shadow(circle(x, y, 48, NIGHT.deep), dy=2, spread=2)
    yield circle(x, y, 47, paint)
    yield circle(x, y, 44.5, "none", stroke=linear(alpha(WHITE, 0.8), (0.6, alpha(WHITE, 0))))
    yield circle(x, y, 41.5, NIGHT.deep)


common.picture("ring.png", (112, 112), lambda w, h: ring(w / 2, h / 2))


@common.picture("ring-2.png", (112, 144))
def ring_with_level(w, h):
    yield ring(54, 91)
    yield place(81, 23, framed(-25, -18, 50, 36, linear(VIOLET.deep, NIGHT.deep), 18), rotate=23)


@common.picture("like-bg.png", (180, 30))
def row(w, h):
    hollow = linear(CREAM.dark, (0.25, mix(CREAM.dark, SILVER.base, 0.6)), SILVER.base)
    yield rect(0.5, 0.5, w - 1, h - 1, hollow, h, stroke=CREAM.dark)


@common.picture("Lv-mini.png", (28, 28))
def level_mark(w, h):
    yield star(w / 2, h / 2 + 1, 13.5, waist=0.66)
    yield text("Lv", w / 2, h / 2 + 1, 13, INK, DISPLAY)


@common.picture("like.png", (28, 28))
def heart(w, h):
    yield icon(HEART, w / 2, h / 2 - 1, 12, enamel(RED), RED.dark)
    yield ellipse(9, 9, 2.6, 1.8, alpha(WHITE, 0.8))

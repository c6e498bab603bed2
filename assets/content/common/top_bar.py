"""The bar along the top of the halls and the machines."""

from kit.figures import star_points
from kit.icons import GEAR, LEFT_ARROW, PLUS, icon_button
from kit.palette import BLACK, BLUE, GOLD, GREEN, NIGHT, VIOLET, alpha
from kit.surfaces import enamel, gloss, metal, pill
from kit.svg import clip, line, linear, place, polygon, radial, rect
from pipeline.registry import Folder

common = Folder("images/Common")

common.picture("back.png", (54, 54), icon_button, LEFT_ARROW, BLUE)
common.picture("set.png", (54, 54), icon_button, GEAR, BLUE)
common.picture("buy.png", (48, 48), icon_button, PLUS, GREEN, 0.5)
common.picture("experience-bar-bg.png", (244, 42), lambda w, h: pill(0, 0, w, h, rim_width=3))


@common.picture("title-bar.png", (8, 63))
def strip(w, h):
    yield rect(0, 0, w, h, linear(VIOLET.base, (0.45, VIOLET.deep), (0.9, VIOLET.dark)))
    yield rect(0, 0, w, 27, gloss(0.2))
    yield rect(0, h - 5, w, 5, GOLD.dark)
    yield rect(0, h - 4.5, w, 3.5, metal())


@common.picture("experience-bar.png", (236, 34))
def experience(w, h):
    shape = rect(0, 0, w, h, enamel(GREEN), h / 2)
    stripes = "".join(f"M{x} {h + 4}l{h}-{h + 8}" for x in range(-h, w, 24))
    yield shape
    yield clip(shape, line(stripes, alpha(BLACK, 0.07), 9), rect(7, 2, w - 14, h * 0.42, gloss(0.6), h))


@common.picture("level.png", (72, 63))
def level_badge(w, h):
    points = star_points(0, 0, 28, waist=0.83, count=8)
    face = radial(VIOLET.base, (0.5, VIOLET.deep), NIGHT.base, centre=(0.5, 0.1), radius=0.9)
    yield place(w / 2, h / 2, polygon(points, GOLD.dark, stroke=GOLD.dark, stroke_width=7),
                polygon(points, face, stroke=metal(), stroke_width=4.5), scale=(1.14, 1))

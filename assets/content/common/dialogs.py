"""The panels and buttons of dialogs and toasts."""

from kit.icons import CROSS, LEFT_ARROW, RIGHT_ARROW, icon_button
from kit.light import glow
from kit.palette import BLUE, CREAM, GOLD, GREEN, GREY, NIGHT, PINK, RED, SILVER, VIOLET, WHITE, alpha, deepened, mix
from kit.surfaces import bulb, button, inset, metal, panel, ribbon
from kit.svg import circle, clip, linear, polar, rect
from pipeline.registry import Folder

common = Folder("images/Common")

INNER_RADIUS = 13
SPINNER_DOTS = 8

common.picture("close.png", (56, 56), icon_button, CROSS, RED)
common.picture("page-left.png", (56, 56), icon_button, LEFT_ARROW, BLUE)
common.picture("page-right.png", (56, 56), icon_button, RIGHT_ARROW, BLUE)
common.picture("title-ribbon.png", (200, 76), lambda w, h: ribbon(w / 2, 31, w - 4, 58, deepened(PINK)))
common.picture("blank.png", (3, 3), lambda w, h: "")


@common.picture("WIND-BG-25-20-25.png", (70, 70))
def outer_panel(w, h):
    yield panel(0, 0, w, h, VIOLET._replace(deep=mix(VIOLET.base, VIOLET.deep, 0.4)), 24, rim_width=5.5)


def inner_panel(x, y, w, h):
    lip = 8 / h
    yield rect(x, y, w, h, VIOLET.dark, INNER_RADIUS + 1)
    yield inset(x, y, w, h, 1.5, linear(CREAM.dark, (lip, CREAM.base), (1, CREAM.deep)), INNER_RADIUS + 1)


def band(x, y, w, h):
    """The darker foot of an inner panel."""
    yield clip(inset(x, y - 30, w, h + 30, 1.5, WHITE, INNER_RADIUS + 1),
               rect(x, y, w, h, linear(mix(SILVER.base, SILVER.deep, 0.4), (0.12, SILVER.base),
                                       (1, mix(SILVER.base, SILVER.deep, 0.3)))), rect(x, y, w, 1.5, SILVER.deep))


common.picture("WIND-BG-15-20-15.png", (50, 50), lambda w, h: inner_panel(0, 0, w, h))
common.picture("BG-fray.png", (40, 94), lambda w, h: band(0, 0, w, h))


def titled_button(w, h, material, radius, rim):
    """A shade darker than other buttons, as its white title has no outline."""
    yield button(0, 0, w, h, deepened(material), radius, rim, shine=0.42)


common.picture("button-G.png", (80, 54), titled_button, GREEN, 24, GOLD)
common.picture("on-btn.png", (36, 54), titled_button, GREEN, 14, GOLD)
common.picture("off-btn.png", (36, 54), titled_button, GREY, 14, SILVER)
common.picture("main-btn.png", (270, 72), titled_button, GREEN, 30, GOLD)
common.picture("main-btn-dim.png", (270, 72), titled_button, GREY, 30, SILVER)


@common.picture("page-dot.png", (30, 30))
def page_dot(w, h):
    yield circle(w / 2, h / 2, 7, NIGHT.deep, stroke=VIOLET.light, stroke_width=1.5)


common.picture("page-dot-lit.png", (30, 30), lambda w, h: [glow(w / 2, h / 2, 15, GOLD.base),
                                                           circle(w / 2, h / 2, 8, metal(), stroke=GOLD.light)])


@common.picture("load-bg.png", (520, 160))
def toast(w, h):
    yield panel(0, 0, w, h, NIGHT._replace(deep=NIGHT.base, dark=NIGHT.deep), 28, rim_width=3.5)
    yield clip(inset(0, 0, w, h, 5, WHITE, 28), glow(w / 2, 0, w / 2, VIOLET.base, 0.6, ry=70))


def spinner(w, h, brightest):
    for dot in range(SPINNER_DOTS):
        age = (brightest - dot) % SPINNER_DOTS
        x, y = polar(w / 2, h / 2, 19, 360 * dot / SPINNER_DOTS)
        yield circle(x, y, 5.4 - 0.3 * age, alpha(GOLD.light, 1 - 0.1 * age)) if age else bulb(x, y, 6, halo=1.5)


for frame in range(SPINNER_DOTS):
    common.picture(f"load-{frame + 1:02}.png", (56, 56), spinner, frame)

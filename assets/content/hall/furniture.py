"""The hall's bottom bar, and the plates, badges and dots of its tiles."""

from kit.icons import LOCK, PLAY, icon_button
from kit.lettering import caption
from kit.light import glow, shadow
from kit.palette import BLACK, BLUE, CREAM, GOLD, GREEN, GREY, NIGHT, VIOLET, WHITE, alpha
from kit.surfaces import bulb, enamel, framed, gloss, inset, metal, panel, round_button
from kit.svg import circle, linear, rect
from pipeline.registry import Folder

hall = Folder("images/GameHall")

BONUS_STEPS = 4


def ivory():
    return linear(WHITE, (0.3, CREAM.base), (0.62, CREAM.deep), CREAM.dark)


@hall.picture("button-middle1.png", (844, 89))
def bonus_plaque(w, h):
    box = (w / 2 - 142, 0, 284, h + 26)
    yield framed(*box, linear(GOLD.light, (0.15, WHITE), (0.55, CREAM.base), GOLD.base), 24, rim_width=5)
    yield inset(*box, 8, "none", 24, stroke=alpha(GOLD.deep, 0.35))


def bar_end(w, h, is_left):
    """One end of a bar that runs off the other side of the picture, and off the bottom of the screen."""
    yield framed(0 if is_left else -2 * w, 0, 3 * w, h + 26, ivory(), 25, rim_width=4)


hall.picture("button-left.png", (29, 67), bar_end, True)
hall.picture("button-right.png", (29, 67), bar_end, False)


def bonus_progress(w, h, lit):
    step = (w - 4) / BONUS_STEPS
    yield rect(0, 0, w, h, linear(NIGHT.deep, NIGHT.light), h)
    for index in range(BONUS_STEPS):
        x = 3 + index * step
        yield rect(x, 2.5, step - 2, h - 5, enamel(GREEN) if index < lit else VIOLET.deep, h)
        yield rect(x + 3, 3.2, step - 8, 4, gloss(0.6 if index < lit else 0.2), h)


for lit in range(BONUS_STEPS + 1):
    hall.picture(f"bonus-up-{lit}.png" if lit else "bonus-bg.png", (240, 16), bonus_progress, lit)

hall.picture("FB-BG.png", (88, 52), lambda w, h: panel(0, 0, w, h + 20, radius=18, rim_width=3))


@hall.picture("FB.png", (84, 84))
def facebook(w, h):
    yield shadow(round_button(w / 2, h / 2 - 1, 38, BLUE, rim_width=4), dy=1.5, spread=1.2)
    yield caption("f", w / 2, h / 2 + 1, 60, BLUE.dark)


@hall.picture("card-down.png", (263, 96))
def tile_plate(w, h):
    yield framed(0, -20, w, 102, ivory(), 16)
    yield rect(0, 0, w, 4, GOLD.dark)
    yield rect(0.8, 0, w - 1.6, 3, metal())


def floor_shadow(w, h):
    return glow(w / 2, h / 2, w / 2, BLACK, 0.85, ry=h / 2)


hall.picture("shadow.png", (263, 22), floor_shadow)
hall.picture("button-play.png", (56, 56), icon_button, PLAY, GREEN)
hall.picture("button-lock.png", (56, 56), icon_button, LOCK, GREY)
hall.picture("dot.png", (16, 16), lambda w, h: circle(w / 2, h / 2, 5.5, alpha(NIGHT.deep, 0.8), stroke=VIOLET.light,
                                                      stroke_width=1.5))
hall.picture("dot-selected.png", (16, 16), lambda w, h: bulb(w / 2, h / 2, 6.5, halo=1.2))

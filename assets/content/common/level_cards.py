"""The level-up and next-level cards."""

from content.common.dialogs import inner_panel
from kit.dialog import backdrop
from kit.figures import chip, coin, star
from kit.lettering import lettering
from kit.light import glow, rays, shadow, sparkle, sparkles
from kit.palette import CREAM, GOLD, NIGHT, PINK, RED, SILVER, VIOLET, WHITE
from kit.prizes import hoard, sevens
from kit.surfaces import framed, inset, pill, ribbon, round_button
from kit.svg import clip, linear, place, polar
from pipeline.registry import Folder

common = Folder("images/Common")


@common.picture("lv-bg.png", (560, 400))
def card(w, h):
    yield backdrop(w, h)
    yield inner_panel(20, 45, w - 40, h - 68)
    yield rays(w / 2, 190, 140, GOLD.base, 18, 0.45)
    for token, x in ((chip, 223), (coin, 450)):
        yield pill(x - 160, 280, 180, 44, CREAM._replace(dark=SILVER.deep), rim=SILVER, rim_width=1.5)
        yield shadow(token(x, 302, 24), dy=2, spread=1.5)


@common.picture("LevelCard.png", (120, 120))
def emblem(w, h):
    yield shadow(star(w / 2, h / 2 - 1, 54, waist=0.78, count=12), dy=2, spread=1.5)
    yield round_button(w / 2, h / 2 - 1, 43, NIGHT._replace(light=VIOLET.base, base=NIGHT.light), rim_width=3.5)
    yield place(w / 2, h / 2 - 1, star(0, -30, 7), star(0, 30, 7), rotate=10)


@common.picture("levelup-halo.png", (640, 640))
def halo(w, h):
    yield rays(w / 2, h / 2, w / 2, GOLD.light, 16) * 2
    yield glow(w / 2, h / 2, w / 2, GOLD.base)
    yield (sparkle(*polar(w / 2, h / 2, 250 + 20 * (index % 3), 30 * index), 14) for index in range(12))


@common.picture("new-game.png", (300, 84))
def new_game(w, h):
    yield shadow(ribbon(w / 2, 33, w - 8, 58, RED), dy=2, spread=1.5)
    yield lettering("NEW GAME", w / 2, 32, 38, outline=RED.dark, max_width=200)


@common.picture("card-3-mini.png", (263, 401))
def any_machine(w, h):
    """Its middle is left dark for the banner's spinner."""
    card = (2, 2, w - 4, h - 4)  # The level cards tilt it, and a rim on the picture's very edge would be jagged.
    yield framed(*card, linear(PINK.deep, VIOLET.deep, VIOLET.dark), 18, rim_width=4)
    yield clip(inset(*card, 5, WHITE, 18), rays(w / 2, 110, 300, PINK.light, 18, 0.4), sparkles(w, h, 18))
    yield shadow(star(w / 2 - 52, 52, 19), star(w / 2 + 52, 52, 19), star(w / 2, 42, 28), sevens(w / 2, 118, 210))
    yield glow(w / 2, 320, 120, GOLD.base, 0.4, ry=70)
    yield hoard(chip, w / 2, 305, 200)

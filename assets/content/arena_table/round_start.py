"""The overlay that opens a round. Its rays and its disc turn, so nothing on them has an up or a down."""

from kit.figures import star
from kit.lettering import lettering
from kit.light import glow, rays, shadow, sparkle
from kit.palette import BLUE, GOLD, INK, NIGHT, PINK, RED, SILVER, VIOLET, WHITE, alpha
from kit.regalia import crown
from kit.surfaces import bulb, gloss, metal
from kit.svg import circle, clip, ellipse, line, linear, path, place, polar, radial, rect
from pipeline.registry import Folder

arena = Folder("images/ArenaSlotCommon")

_SHIELD = "M0-98Q56-70 118-88V20C118 98 62 144 0 170C-62 144-118 98-118 20V-88Q-56-70 0-98Z"


@arena.picture("GS-BG-02.png", (600, 600))
def outer_rays(w, h):
    yield glow(w / 2, h / 2, w / 2, VIOLET.base)
    yield rays(w / 2, h / 2, w / 2, VIOLET.base, 16, width=0.7) * 2
    yield rays(w / 2, h / 2, w / 2, PINK.base, 16, width=0.4), rays(w / 2, h / 2, w / 2, GOLD.light, 16, width=0.14)


@arena.picture("GS-BG-01.png", (460, 460))
def star_disc(w, h):
    radius = 200
    halo = radial((0.8, GOLD.base), (0.89, alpha(GOLD.base, 0.5)), alpha(GOLD.base, 0))
    yield place(w / 2, h / 2, circle(0, 0, w / 2, halo),
                circle(0, 0, radius, radial(PINK.light, (0.45, VIOLET.base), (0.8, VIOLET.deep), NIGHT.base)),
                rays(0, 0, radius, WHITE, 24, 0.5),
                (circle(0, 0, radius, "none", stroke=color, stroke_width=width)
                 for color, width in ((GOLD.dark, 13), (GOLD.deep, 10), (GOLD.base, 5))),
                (bulb(*polar(0, 0, radius, angle), 4) for angle in range(0, 360, 10)),
                (place(0, 0, star(0, -168, 16), sparkle(*polar(0, 0, 172, 15), 10), rotate=angle)
                 for angle in range(0, 360, 30)))


@arena.picture("GS-mid.png", (260, 360))
def crowned_shield(w, h):
    field = [path(_SHIELD, linear(BLUE.base, BLUE.deep, BLUE.dark), stroke=GOLD.dark, stroke_width=4),
             clip(path(_SHIELD, WHITE), rect(0, -100, 120, 280, alpha(INK, 0.3)), ellipse(0, -90, 150, 80, gloss()))]
    yield place(w / 2, h / 2, shadow(path(_SHIELD, metal(), stroke=GOLD.dark, stroke_width=3)),
                place(0, 3, field, scale=0.89), shadow(crown(0, -117, 158)))


def trumpet(w, h, direction):
    """Drawn lying on the x axis from mouthpiece to bell, then raised; `direction` is -1 for the left one."""
    edge = {"stroke": GOLD.dark, "stroke_width": 2}
    brass = linear(GOLD.deep, (0.3, GOLD.base), (0.43, GOLD.light), (0.56, GOLD.base), (0.75, GOLD.deep), GOLD.dark)
    horn = [path("M10-5L140-8C190-10 216-18 236-46V46C216 18 190 10 140 8L10 5Z", brass, **edge),
            ellipse(236, 0, 14, 47, metal(), **edge), ellipse(238, 0, 9, 39, radial(INK, GOLD.dark, GOLD.deep)),
            (rect(x, -13, 9, 26, brass, 4, **edge) for x in (70, 128, 172)), line("M190-8Q212-13 222-26", WHITE, 2.5)]
    pennant = [path("M94-90L128-128V-40L111-54L94-40Z", linear(RED.base, RED.dark), stroke=GOLD.base, stroke_width=3),
               star(112, -82, 10)]
    yield place(w * (1 - direction) / 2, h, shadow(pennant, place(0, 0, horn, rotate=-45)), sparkle(138, -196, 16),
                scale=(direction, 1))


arena.picture("GS-L.png", (220, 220), trumpet, -1)
arena.picture("GS-R.png", (220, 220), trumpet, 1)


def word(w, h, letters, material):
    yield lettering(letters, w / 2, h / 2 - 2, 110, material, max_width=w - 30, outline_width=9, depth=5)


arena.picture("GS-GAME.png", (380, 130), word, "GAME", SILVER)
arena.picture("GS-START.png", (440, 130), word, "START", GOLD)

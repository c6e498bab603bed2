"""The arena hall's tiles with their season areas, and the awards card."""

from content.hall.furniture import floor_shadow
from kit.figures import emoji
from kit.icons import LOCK, icon_button
from kit.lettering import caption
from kit.light import shadow, sparkle
from kit.palette import BLUE, GOLD, GREEN, GREY, PINK, RED, VIOLET, WHITE, alpha, mix
from kit.prizes import trophy
from kit.surfaces import button, framed, panel, round_button
from kit.svg import ellipse, linear, path, place, polar, rect
from pipeline.registry import Folder

arena = Folder("images/ArenaGameHall")

FACE_SIZE, FACE_RADIUS = (257, 60), 10


def season_area(w, h, material):
    """The face lies one column left of the middle, where the tile puts the shine and the award."""
    face = linear(WHITE, (0.4, mix(WHITE, material.light, 0.3)), mix(WHITE, material.light, 0.75))
    yield framed(0, 0, w, h, linear(material.base, (0.78, material.deep), material.dark), 14, rim_width=2)
    yield rect(3, 2.5, FACE_SIZE[0], FACE_SIZE[1] - 2.5, face, FACE_RADIUS + 1)
    yield path(f"M{w - 42} 21l11 10l-11 10", "none", stroke=alpha(material.deep, 0.55), stroke_width=5)


for number, material in enumerate((PINK, BLUE, GREEN), 1):
    arena.picture(f"pvp-bg-{number:02}.png", (263, 78), season_area, material)


def streak(w, h, color, opacity):
    light = linear(alpha(color, 0), alpha(color, opacity), alpha(color, 0), to=(1, 0))
    return rect(30, 0, 50, h, light, transform="skewX(-26)")


arena.picture("pvp-bg-up.png", FACE_SIZE, lambda w, h: rect(0, 0, w, h, WHITE, FACE_RADIUS))
arena.picture("pvp-01.png", (80, 60), streak, WHITE, 0.75)
arena.picture("pvp-hightlight-02.png", (80, 60), streak, GOLD.light, 0.95)
arena.picture("pvp-02.png", (40, 40), lambda w, h: trophy(w / 2, h / 2, 29))
arena.picture("trophy.png", (64, 64), lambda w, h: shadow(trophy(w / 2, h / 2 - 1, 60), dy=1.5, spread=1))
arena.picture("pvp-shadow.png", (263, 22), floor_shadow)
arena.picture("lock.png", (56, 56), icon_button, LOCK, GREY)
arena.picture("rule-bg-purple.png", (48, 82), lambda w, h: panel(0, 0, w, h, radius=13, rim_width=2.5))


@arena.picture("pvp-03.png", (54, 54))
def medallion(w, h):
    yield round_button(w / 2, h / 2 + 1, 25, VIOLET, rim_width=2)
    for side in (-1, 1):
        yield (place(*polar(w / 2, h / 2 + 1, 18.5, side * angle), ellipse(0, 0, 3.6, 1.7, GOLD.base),
                     rotate=side * (angle - 25)) for angle in range(70, 175, 20))


@arena.picture("awards.png", FACE_SIZE)
def award_banner(w, h):
    yield button(0, 0, w, h, GOLD, FACE_RADIUS + 2, rim_width=2)
    yield shadow(emoji("🎁", 33, h / 2 - 1, 44, rotate=-8), dy=1.5, spread=1)
    yield caption("COLLECT AWARD", 154, h / 2, 26, RED.dark, max_width=182)
    yield sparkle(56, 12, 8)


@arena.picture("join.png", (56, 56))
def join(w, h):
    yield round_button(w / 2, h / 2, 26.5, GREEN)
    yield caption("JOIN", w / 2, h / 2, 18, GREEN.dark, max_width=39)

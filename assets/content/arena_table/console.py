"""The player's own seat: the console along the bottom of an arena table."""

from content.console.shapes import MOUNT_SIZE, SPIN_SIZE, avatar_mount, spin_face
from kit.light import aura, sparkle
from kit.palette import CREAM, GOLD, GREY, INK, ORANGE, SILVER, VIOLET, WHITE, Material
from kit.surfaces import enamel, gloss, pill
from kit.svg import line, linear, path
from pipeline.registry import Folder

arena = Folder("images/ArenaSlotCommon")

arena.picture("spin_disable.png", SPIN_SIZE, spin_face, GREY)
arena.picture("button-R-01.png", MOUNT_SIZE, avatar_mount, VIOLET, SILVER)
arena.picture("button-R-02.png", MOUNT_SIZE, avatar_mount, Material(WHITE, WHITE, GOLD.light, GOLD.base), GOLD)


@arena.picture("button-R-03.png", MOUNT_SIZE)
def banker_mount(w, h):
    yield avatar_mount(w, h, GOLD._replace(dark=GOLD.deep))
    yield sparkle(118, 74, 10), sparkle(9, 82, 8)


@arena.picture("title-bar-bg.png", (1140, 56))
def strip(w, h):
    """With a tab that rises behind the caption of the total bet."""
    edge = f"M-4 19.5H832C846 19.5 838 2 854 2H940C954 2 948 19.5 960 19.5H{w + 4}"
    yield path(f"{edge}V{h}H-4Z", linear(WHITE, (0.55, CREAM.base), (0.8, CREAM.deep), CREAM.dark))
    yield line(edge, GOLD.dark, 3.6), line(edge, GOLD.base, 2)


def number_box(w, h):
    yield pill(0, 1, w, h - 1, rim_width=2)


arena.picture("experience-bar-bg-small.png", (150, 32), number_box)
arena.picture("total-bg.png", (80, 32), number_box)


@arena.picture("arrow-down.png", (56, 64))
def help_arrow(w, h):
    shape = f"M19 7H{w - 19}V29H{w - 7}L{w / 2} {h - 7}L7 29H19Z"
    yield aura(path(shape, INK, stroke=INK, stroke_width=7), spread=1.6)
    yield path(shape, enamel(ORANGE._replace(light=GOLD.light, base=GOLD.base)), stroke=WHITE, stroke_width=2.5)
    yield path(f"M22 10H{w / 2}V{h - 13}L13 32H22Z", gloss(0.6))

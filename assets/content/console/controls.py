"""The spin console along the bottom of a machine."""

from content.console.shapes import MOUNT_SIZE, SPIN_SIZE, avatar_mount, spin_face
from kit.icons import MINUS, PLUS, icon
from kit.lettering import caption
from kit.light import glow
from kit.palette import BLUE, CREAM, GOLD, GREEN, GREY, NIGHT, ORANGE, RED, SILVER, VIOLET, WHITE, alpha
from kit.surfaces import button, framed, inset, metal, pill, round_button
from kit.svg import linear, rect
from pipeline.registry import Folder

console = Folder("images/SlotCommon")

console.picture("button-left2.png", MOUNT_SIZE, avatar_mount)
for name, material in (("spin", GREEN), ("spin_stop", RED), ("spin_free", BLUE), ("spin_xp", VIOLET),
                       ("spin_win", ORANGE)):
    console.picture(f"{name}.png", SPIN_SIZE, spin_face, material)


@console.picture("button-bg-2.png", (3, 77))
def strip(w, h):
    yield rect(0, 0, w, h, linear(WHITE, (0.35, CREAM.base), (0.7, CREAM.deep), CREAM.dark))
    yield rect(0, 0, w, 4, GOLD.dark)
    yield rect(0, 0, w, 3, metal())


@console.picture("my-head-title.png", (130, 36))
def name_plate(w, h):
    yield framed(0, 0, w, h + 8, linear(NIGHT.light, NIGHT.deep), 10, rim_width=2)


@console.picture("button-middle2.png", (200, 90))
def win_panel(w, h):
    box = (2, 0, w - 4, h + 24)
    yield framed(*box, linear(GOLD.light, (0.2, WHITE), (0.55, CREAM.base), CREAM.dark), 22, rim_width=5)
    yield inset(*box, 8, "none", 22, stroke=alpha(GOLD.deep, 0.35))
    yield glow(w / 2, 34, 88, GOLD.light, 0.8, ry=24)


@console.picture("help.png", (32, 32))
def help_badge(w, h):
    yield round_button(w / 2, h / 2, 13.5, BLUE, rim_width=1.8)
    yield caption("?", w / 2, h / 2 - 0.5, 21, BLUE.dark)


@console.picture("bet-bg.png", (153, 47))
def total_bet_box(w, h):
    yield pill(5, 3, w - 7, h - 5)


def stepper_half(w, h, sign, material, rim):
    """Half of a button that is two pictures wide, parted by a seam."""
    is_left = sign == MINUS
    yield button(4 if is_left else 4 - w, 3, 2 * w - 8, h - 4, material, h / 2, rim)
    yield rect(w - 1 if is_left else 0, 6, 1, h - 10, material.dark if is_left else material.light)
    yield icon(sign, w / 2 + (3 if is_left else -3), h / 2 + 0.5, 11, outline_color=material.dark)


def max_bet(w, h, material, rim):
    yield button(1, 3, w - 8, h - 5, material, 14, rim)
    yield caption("MAX", w / 2 - 3, 24, 27, material.dark)
    yield caption("BET", w / 2 - 3, 48, 27, material.dark)


for suffix, stepper, maximum, rim in (("", BLUE, ORANGE, GOLD), ("-disable", GREY, GREY, SILVER)):
    console.picture(f"minus{suffix}.png", (86, 48), stepper_half, MINUS, stepper, rim)
    console.picture(f"plus{suffix}.png", (86, 48), stepper_half, PLUS, stepper, rim)
    console.picture(f"max{suffix}.png", (100, 71), max_bet, maximum, rim)

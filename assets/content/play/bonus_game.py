"""The mini-game: three gift boxes to pick from."""

from kit.figures import star
from kit.gifts import gift
from kit.layout import button, layout, sprite
from kit.lettering import caption, lettering
from kit.light import glow, rays, shadow, sparkle, sparkles
from kit.palette import BLUE, GOLD, GREEN, NIGHT, PINK, RED, VIOLET
from kit.relief import column, cutout
from kit.surfaces import bulb, framed, metal, ribbon
from kit.svg import ellipse, linear, place, polar, radial, rect
from pipeline.registry import Folder

slots = Folder("images/SlotCommon")

BOXES = (("first", -270, RED), ("second", 0, BLUE), ("third", 270, GREEN))
BOX_SIZE, BOX_Y, TITLE_Y = 220, -56, 170


@slots.picture("bonus-stage.png", (900, 420))
def stage(w, h):
    yield framed(0, 0, w, h, linear(PINK.deep, PINK.dark), 40, rim_width=5)
    yield framed(22, 22, w - 44, h - 44, radial(VIOLET.deep, NIGHT.deep, radius=0.7), 22)
    yield (bulb(x, y, 5, index % 2) for index, x in enumerate(range(45, w - 40, 30)) for y in (14, h - 14))
    yield (bulb(x, y, 5, index % 2) for index, y in enumerate(range(45, h - 40, 30)) for x in (14, w - 14))
    yield place(40, 40, sparkles(w - 80, h - 120, 36))
    for _, offset, material in BOXES:
        x = w / 2 + offset
        yield glow(x, 220, 150, material.base, 0.5), ellipse(x, 334, 118, 28, column(GOLD))
        yield rect(x - 118, 312, 236, 22, column(GOLD))
        yield ellipse(x, 312, 116, 28, radial(NIGHT.deep, material.deep), stroke=metal(), stroke_width=4)
    yield caption("Free spins, double wins or double XP", w / 2, h - 42, 21)


@slots.picture("bonus-title.png", (640, 190))
def title(w, h):
    yield shadow(ribbon(w / 2, 148, 400, 50, PINK)), caption("PICK A BOX!", w / 2, 148, 32, PINK.dark)
    yield (shadow(star(w / 2 + x, y, radius)) for x, y, radius in ((-70, 34, 22), (70, 34, 22), (0, 30, 29)))
    yield lettering("BONUS GAME", w / 2, 84, 88, max_width=w - 40), sparkle(52, 56, 20), sparkle(w - 60, 108, 15)


@slots.picture("bonus-rays.png", (460, 460))
def title_light(w, h):
    return rays(w / 2, h / 2, w / 2, GOLD.base, 18, 0.9), glow(w / 2, h / 2, w / 3, GOLD.light, 0.7)


@slots.picture("bonus-box-light.png", (290, 290))
def box_light(w, h):
    yield rays(w / 2, h / 2, w / 2, GOLD.light, 14), glow(w / 2, h / 2, w / 2, GOLD.base, 0.8)
    yield (sparkle(*polar(w / 2, h / 2, 122, angle), 9 + angle % 8) for angle in range(-100, 110, 41))


for name, _, wrapping in BOXES:
    slots.picture(f"bonus-box-{name}.png", (BOX_SIZE, BOX_SIZE),
                  lambda w, h, material: cutout(gift(w / 2, h / 2, h - 14, material), color=material.dark), wrapping)


@slots.layout("BonusNode.csb")
def bonus_game():
    boxes = (button(f"{name}_btn", (x, BOX_Y), f"bonus-box-{name}.png",
                    sprite(f"{name}_box_light", (BOX_SIZE / 2, BOX_SIZE / 2), "bonus-box-light.png", z=-1))
             for name, x, _ in BOXES)
    return layout(sprite("stage", (0, -50), "bonus-stage.png"), sprite("title_light", (0, TITLE_Y), "bonus-rays.png"),
                  boxes, sprite("title", (0, TITLE_Y), "bonus-title.png"))

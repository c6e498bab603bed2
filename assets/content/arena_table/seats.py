"""The other players' seat cards, and the marks on them."""

from kit.figures import emoji, star
from kit.icons import TICK, icon
from kit.lettering import DISPLAY, caption, lettering, text
from kit.light import glow, rays, sparkle
from kit.palette import CREAM, GOLD, GREEN, INK, NIGHT, RED, SILVER, VIOLET, WHITE, alpha
from kit.regalia import CROWN_OUTLINE
from kit.surfaces import button, framed, gloss, inset, pill
from kit.svg import blur, circle, clip, element, filtered, linear, path, place, rect
from pipeline.registry import Folder

arena = Folder("images/ArenaSlotCommon")

_CARD_RADIUS = 18
_CARDS = {  # The size, the centre of the avatar, and the box of the chip amount.
    "thwartwise": ((266, 122), (64, 56), (127, 19, 126, 31)),
    "endways": ((135, 223), (65.5, 61), (6, 130, 124, 31))}

_MACHINE = (112, 44)
_REELS = (22, 56, 90)
_SYMBOL_PITCH = 26


def card(w, h, avatar, amount, is_banker):
    box = (1, 1, w - 2, h - 2)
    light = GOLD.base if is_banker else VIOLET.light
    ground = linear(VIOLET.deep, (0.45, NIGHT.base), NIGHT.deep)
    yield framed(*box, ground, _CARD_RADIUS, GOLD if is_banker else SILVER, 5 if is_banker else 2.6)
    yield clip(inset(*box, 5, WHITE, _CARD_RADIUS), rays(*avatar, 130, light, 14, 0.3),
               path(f"M0 0H{w}V14Q{w / 2} 44 0 48Z", gloss(0.2)), glow(w / 2, h, w / 2, VIOLET.base, 0.5, ry=16),
               is_banker and blur(4, inset(*box, 5, "none", _CARD_RADIUS, stroke=GOLD.base, stroke_width=9)))
    yield pill(*amount, rim_width=1.6)
    if is_banker:
        yield inset(*box, 2.6, "none", _CARD_RADIUS, stroke=GOLD.light, stroke_width=1.6)
        yield sparkle(w - 8, h - 8, 8), sparkle(8, h - 8, 8)


for shape, (size, *places) in _CARDS.items():
    arena.picture(f"head-bg-{shape}.png", size, card, *places, False)
    arena.picture(f"head-bg-{shape}-J.png", size, card, *places, True)


@arena.picture("lv.png", (64, 28))
def level_tag(w, h):
    yield framed(0, 1, w, h - 1, linear(NIGHT.light, NIGHT.dark), 10, rim_width=1.6)


@arena.picture("Banker.png", (44, 68))
def banker_mark(w, h):
    """Only white and dark, as seats tint it."""
    y = h - w / 2
    yield circle(w / 2, y, w / 2 - 1.2, linear(WHITE, (0.5, WHITE), SILVER.deep), stroke=INK, stroke_width=2.2)
    yield circle(w / 2, y, w / 2 - 4.6, "none", stroke=INK, stroke_width=0.9)
    yield place(w / 2, y - 7, path(CROWN_OUTLINE, INK, stroke=INK, stroke_width=5), scale=(0.24, 0.18))
    yield text("B", w / 2 + 0.4, y + 6.5, 20, INK, DISPLAY)


@arena.picture("Done.png", (72, 28))
def done_tag(w, h):
    yield button(0, 2, w, h - 4, GREEN, h / 2, rim_width=1.6)
    yield icon(TICK, 13, h / 2, 6.5, outline_color=GREEN.dark)
    yield caption("DONE", 44, h / 2 - 0.3, 16, GREEN.dark, max_width=42)


def _symbol(index, x, y):
    symbols = (lettering("7", x, y, 28, RED, outline=RED.dark, outline_width=1, edge=None, depth=0.6),
               emoji("🍒", x, y, 22), star(x, y, 11), emoji("🍇", x, y, 22))
    return symbols[index % len(symbols)]


def tiny_machine(w, h, frame=None):
    """At rest, or in one frame of its spin."""
    yield framed(0, 0, w, h, linear(RED.deep, RED.dark), 9, rim_width=2.5)
    for reel, x in enumerate(_REELS):
        drum = rect(x - 16, 6, 32, h - 12, linear(CREAM.dark, (0.3, WHITE), (0.7, WHITE), CREAM.dark), 4)
        yield drum
        yield clip(drum, _symbol(0, x, h / 2) if frame is None else _turning(x, h / 2, reel + frame),
                   rect(0, 6, w, h - 12, linear(alpha(INK, 0.4), alpha(INK, 0), alpha(INK, 0), alpha(INK, 0.4))))


def _turning(x, y, phase):
    y += _SYMBOL_PITCH * (phase % 3 - 1) / 3
    return filtered(element("feGaussianBlur", stdDeviation="0.2 2.6"),
                    (_symbol(phase + row, x, y + row * _SYMBOL_PITCH) for row in (-1, 0, 1)))


arena.picture("playtab.png", _MACHINE, tiny_machine)
for number in (1, 2, 3):
    arena.picture(f"run-{number}.png", _MACHINE, tiny_machine, number)

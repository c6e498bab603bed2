"""Wild Jungle: a frame of lashed bamboo in the rain forest, between a waterfall and an old temple."""

from content.worlds.jungle import animals, symbols
from content.worlds.jungle.symbols import BAMBOO, OUTLINE, SHADE
from content.worlds.world import World, dividers, reel_beds
from kit.figures import emoji
from kit.light import glow, rays, scatter, shadow, vignette
from kit.nature import bush, cloud, frond, leaf, ridge
from kit.palette import BLUE, BROWN, GOLD, GREEN, TEAL, WHITE, Material, alpha, mix
from kit.relief import column, cutout
from kit.svg import ellipse, line, linear, path, place, rect

_MIST = "#62dca0"
_STONE = Material("#b4c49c", "#77896a", "#475a48", "#1f3028")


def _forest(w, h):
    yield rect(0, 0, w, h, linear("#e8f8b0", (0.3, _MIST), (0.7, TEAL.deep), SHADE.dark))
    for depth, haze in enumerate((0.62, 0.3, 0.05)):
        tone = Material(*(mix(color, _MIST, haze) for color in SHADE))
        for x, y, girth in scatter(w, h * 0.3, w // 130 + 1, (8 + depth * 7, 16 + depth * 10), depth + 3):
            yield path(f"M{x} 0q{girth} {h / 2} {-girth} {h}h{girth * 2.6}q{-girth} {-h / 2} {-girth * 0.6} {-h}Z",
                       linear(tone.deep, tone.dark, to=(1, 0)))
            yield (frond(x + girth / 2, y, h * 0.2, side * turn, tone, side) for side in (-1, 1) for turn in (30, 80))
        yield ridge(w, h * (0.62 + depth * 0.09), h * 0.03, h, linear(tone.base, tone.dark), depth)
    yield rays(w * 0.62, -h * 0.2, h * 1.3, GOLD.light, 30, 0.4, 0.35)


def _boulder(x, y, side):
    return place(x, y, path("M-36-26L8-32L28-16L32 14L16 36H-36Z", linear(_STONE.deep, _STONE.dark)),
                 path("M-36-26L8-32L28-16L6-6L-36-10Z", linear(_STONE.light, GREEN.deep)),
                 path("M28-16L32 14L16 36L6-6Z", linear(_STONE.base, _STONE.deep)), scale=(side, 1))


def _waterfall():
    yield ellipse(120, 750, 420, 78, linear(TEAL.light, (0.3, TEAL.base), TEAL.dark))
    yield path("M30 262Q68 248 106 262Q120 420 128 690H14Q20 420 30 262", linear(TEAL.light, BLUE.base, BLUE.light))
    yield (rect(28 + x, 262 + y, 3, length, linear(alpha(WHITE, 0), alpha(WHITE, 0.85), alpha(WHITE, 0)), 1.5)
           for x, y, length in scatter(80, 330, 70, (50, 130)))
    for row in range(9):
        for x, side in ((4 - row * 2, 1), (134 + row * 2, -1)):
            yield _boulder(x + side * (row * 7 % 12), 276 + row * 48, side)
            yield row % 3 == 0 and bush(x, 264 + row * 48, 40, side * 24)
    yield glow(68, 264, 46, WHITE, 0.8, 14), glow(70, 640, 150, WHITE, 0.6, 90)
    yield (cloud(x, y, 100, TEAL.light, opacity=0.85) for x, y in ((24, 660), (116, 664), (70, 676)))


def _temple(x):
    yield (rect(x - half, top, 2 * half, tall, column(_STONE), 5, stroke=_STONE.dark, stroke_width=2)
           for half, top, tall in ((44, 570, 110), (44, 520, 50), (44, 470, 50), (56, 450, 22), (48, 350, 100),
                                   (58, 330, 22), (38, 310, 20)))
    yield (line(f"M{x - 28} {y}h56v26h-42v-14h26", _STONE.dark, 4, opacity=0.7) for y in (482, 532))
    yield glow(x, 400, 80, GOLD.base, 0.6), shadow(place(x, 410, symbols.idol(), scale=0.92))


def _vine(x, top, length, sway, leaf_size):
    yield line(f"M{x} {top}q{sway} 25 0 50" + "t0 50" * (length // 50 - 1), GREEN.dark, 3.5)
    yield (leaf(x + sway / 3 * (-1) ** step, top + 16 + step * 33, leaf_size, 180 + 32 * (-1) ** step)
           for step in range(length // 33))


def backdrop(w, h):
    yield _forest(w, h), _waterfall(), _temple(w - 70)
    yield (_vine(x, 0, int(length), 12, 30) for x, _, length in scatter(w, 0, 9, (150, 320), 8))
    yield (bush(x, -10, size, 180, SHADE) for x, _, size in scatter(w, 0, 16, (110, 190), 2))
    for x, side in ((0, 1), (w, -1)):
        yield (frond(x - side * 30, y, length, side * turn, material, side) for y, length, turn, material in
               ((210, 240, 40, SHADE), (150, 200, 62, GREEN), (800, 260, 8, SHADE), (790, 220, 36, GREEN)))
    yield (bush(x, h + 16, 130 + x * 7 % 70, 0, (SHADE, GREEN)[x // 95 % 2]) for x in range(0, w + 1, 95))
    yield bush(w - 60, 690, 120, -12), emoji("🌺", w - 96, 628, 54), emoji("🌺", w - 40, 652, 40, 40)
    yield shadow(place(w - 70, 276, animals.parrot(), scale=(-0.8, 0.8))), emoji("🦋", 108, 560, 34, 20)
    yield vignette(w, h, SHADE.dark, 0.45)
    yield ([glow(x, y, size, GOLD.base, 0.7), glow(x, y, size / 3, WHITE)] for x, y, size in scatter(w, h, 50, (4, 11)))


def _cane(x, y, length, girth, rotate=0):
    """Runs down from (x, y)."""
    joints = (rect(-girth / 2 - 0.7, at, girth + 1.4, 4, column(BAMBOO), 2, stroke=BAMBOO.dark, stroke_width=1)
              for at in range(40 + int(x) % 23, length - 10, 81))
    return place(x, y, rect(-girth / 2, 0, girth, length, column(BAMBOO), 4, stroke=BAMBOO.dark), joints, rotate=rotate)


def frame(w, h, beds):
    yield rect(6, 6, w - 12, h - 12, BROWN.dark, 8), reel_beds(beds, "#10301f", "#04140c", OUTLINE)
    yield (_cane(x, 8, h - 16, 6) for x in dividers(beds))
    yield (_cane(w - 1, y, w - 2, 16, 90) for y in (9, h - 9))
    for x in (12, w - 12):
        yield _cane(x, 1, h - 2, 21), _vine(x, 26, 450, 16, 21)
        for y in (9, h - 9):
            lashing = f"M{x - 8} {y - 5}l16 10m-16 0l16-10"
            yield line(lashing, BROWN.dark, 7), line(lashing, BROWN.light, 4)
        yield (emoji("🌺", x, y, 23) for y in (128, 372))
    yield (leaf(x + side * 3, y, 30, side * 90, breadth=0.9) for x in dividers(beds) for y in (9, h - 9)
           for side in (-1, 1))


def poster(w, h):
    yield _forest(w, h), glow(w / 2, h * 0.55, 130, GOLD.light, 0.7)
    for x, side in ((0, 1), (w, -1)):
        yield frond(x, h, 190, 0, SHADE, side), bush(x, 0, 100, 180 - side * 45), bush(x, h, 100, side * 30, SHADE)


def mascot():
    yield (frond(side * 20, -20, 150, side * 4, GREEN, side) for side in (-1, 1))
    yield cutout(place(8, -106, animals.lion(), scale=1.72), emoji("👑", 12, -190, 66, 4), color=OUTLINE)
    yield bush(78, -4, 56, -10), bush(-40, -4, 56), emoji("🌺", 82, -26, 42)
    yield cutout(place(-102, -68, animals.parrot()), color=OUTLINE)


WORLD = World(1003, "images/DisorderSlot", GREEN, symbols.ANIMALS,
              {"wild": symbols.wild, "bonus": symbols.bonus, "scatter": symbols.scatter}, backdrop, frame, poster,
              mascot, "The reels run in opposite directions")

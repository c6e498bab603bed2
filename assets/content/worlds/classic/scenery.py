"""Lucky Classic: a red cabinet on a velvet stage, under marquee lights."""

from content.worlds.classic import symbols
from content.worlds.world import World, dividers, reel_beds
from kit.figures import chip, coin, stack, star
from kit.light import bokeh, glow, rays, shadow, sparkles, vignette
from kit.palette import BLACK, CREAM, GOLD, INK, ORANGE, RED, SILVER, WHITE, Material
from kit.relief import ball, column, cutout
from kit.surfaces import bulb, button, enamel, framed, metal
from kit.svg import group, line, linear, path, place, polygon, radial, rect

_VELVET = Material("#f0424a", "#b8122a", "#720820", "#2c0212")
_FLOOR = 610


def backdrop(w, h):
    yield rect(0, 0, w, h, _VELVET.dark)
    yield (rect(x, 0, 48, _FLOOR, column(_VELVET), opacity=0.55) for x in range(-6, w, 48))
    yield rays(w / 2, 420, 760, ORANGE.base, 28, 0.45), _floor(w, h)
    yield _wing(), place(w, 0, _wing(), scale=(-1, 1))
    for x in range(0, w + 1, 190):
        yield (path(f"M{x - 100} 0V96q100 {sag} 200 0V0Z", linear(_VELVET.dark, (0.75, _VELVET.base), _VELVET.deep),
                    stroke=GOLD.deep if sag > 150 else _VELVET.dark, stroke_width=4) for sag in (170, 120, 70))
    yield rect(0, 70, w, 34, metal()), (bulb(x, 87, 8) for x in range(15, w, 37))
    yield (glow(x, h / 2, 90, _VELVET.dark, 0.85, 400) for x in (150, w - 150))  # Sets the cabinet off.
    yield vignette(w, h, _VELVET.dark, 0.6), bokeh(w, h, 46, GOLD.base, (6, 24), 0.16), sparkles(w, h, 60)
    for x, side in ((0, 1), (w, -1)):
        yield glow(x + side * 66, 668, 110, BLACK, 0.7, 30), stack(chip, x + side * 36, 636, 32, 9, material=RED)
        yield stack(coin, x + side * 92, 652, 28, 6), stack(chip, x + side * 50, 672, 32, 3)


def _floor(w, h):
    def corner(across, row):
        depth = 1.22 ** row
        return w / 2 + across * 56 * depth, _FLOOR + 100 * (depth - 1)

    yield rect(0, _FLOOR, w, h - _FLOOR, linear(_VELVET.dark, _VELVET.deep))
    yield (polygon([corner(x, row), corner(x + 1, row), corner(x + 1, row + 1), corner(x, row + 1)], ORANGE.light,
                   opacity=0.12 + row * 0.04) for row in range(7) for x in range(-11, 11) if (x + row) % 2)
    yield glow(w / 2, 730, 620, GOLD.base, 0.35, 120), rect(0, _FLOOR - 4, w, 6, metal())


def _wing():
    """The left curtain, gathered by a golden cord."""
    for fold in range(5, -1, -1):
        top, waist, foot = 40 * fold - 20, 11 * fold - 8, 19 * fold - 14
        yield path(f"M{top} 0C{top} 250 {waist + 20} 380 {waist} 450Q{foot} 540 {foot} 660q12 12 24 0"
                   f"Q{foot + 24} 540 {waist + 15} 450C{waist + 50} 380 {top + 46} 250 {top + 46} 0Z", column(_VELVET),
                   stroke=_VELVET.dark, stroke_width=1.5)
    cord = "M-4 436Q30 466 66 446V490"
    yield line(cord, GOLD.dark, 10), line(cord, GOLD.base, 7, stroke_dasharray="2 7")
    yield path("M60 494h12l8 44q-14 8-28 0Z", column(GOLD)), ball(66, 492, 9, GOLD), shadow(star(64, 446, 19))


def frame(w, h, beds):
    left, top, width, height = beds
    yield framed(0, 0, w, h, linear(RED.base, (0.12, RED.deep), (0.5, RED.base), RED.dark), 30, GOLD, 6)
    yield framed(left - 7, top - 7, width + 14, height + 14, RED.dark, 10, SILVER, 5)
    yield (rect(x - 3.5, top - 2, 7, height + 4, column(GOLD)) for x in dividers(beds))
    yield reel_beds(beds, CREAM.base, "#a8866c", RED.dark)
    for x in (19, w - 19):
        yield (bulb(x, h / 2 + step * 31, 6.5, step % 2) for step in range(-7, 8) if step)
        yield shadow(star(x, h / 2, 16), dy=1, spread=1)


def poster(w, h):
    yield rect(0, 0, w, h, radial(GOLD.base, (0.4, ORANGE.deep), (0.75, RED.deep), RED.dark, radius=0.75))
    yield rays(w / 2, h * 0.55, h * 0.8, GOLD.light, 16, 0.55), bokeh(w, h, 14, GOLD.light, (5, 16), 0.25)
    yield sparkles(w, h, 14)


def mascot():
    reels = group(place(x, -92, rect(-25, -38, 50, 76, linear(CREAM.dark, WHITE, WHITE, CREAM.dark), 4),
                        place(0, 0, symbols.seven(), scale=0.37)) for x in (-53, 0, 53))
    yield cutout(line("M92-66h16V-150", column(SILVER), 9), ball(108, -156, 15, RED),
                 framed(-62, -214, 124, 124, enamel(RED), 62, GOLD, 6),
                 framed(-96, -160, 192, 150, enamel(RED), 24, GOLD, 6), framed(-85, -136, 170, 88, INK, 10, GOLD, 4),
                 reels, button(-106, -34, 212, 32, RED, 10), color=RED.dark)
    yield shadow(star(0, -180, 25)), (bulb(x, -146, 3.8) for x in range(-72, 73, 18))
    yield stack(coin, 92, -18, 22, 4), stack(coin, 56, -15, 22, 2), coin(20, -21, 19, rotate=14)
    yield place(-92, -54, symbols.cherries(), scale=0.82, rotate=-6)


WORLD = World(1001, "images/ClassicSlot", RED,
              (symbols.cherries, symbols.lemon, symbols.plum, symbols.watermelon, symbols.bell, symbols.seven),
              {"wild": symbols.wild, "scatter": symbols.scatter}, backdrop, frame, poster, mascot,
              "Fruit, bells and lucky sevens")

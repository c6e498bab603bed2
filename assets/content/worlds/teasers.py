"""The four worlds that the hall announces as coming soon. Each has a poster and a mascot, like a finished one."""

from kit.figures import coin, emoji, stack
from kit.light import bokeh, glow, rays, scatter, sparkles
from kit.nature import cloud, leaf, ridge
from kit.palette import BLUE, BROWN, GOLD, INK, NIGHT, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, alpha
from kit.relief import ball, column, cutout, highlight
from kit.surfaces import enamel, framed
from kit.svg import circle, ellipse, line, linear, path, place, radial, rect


def reef(w, h):
    yield rect(0, 0, w, h, linear(TEAL.light, (0.3, BLUE.base), BLUE.dark)), rays(w / 2, -50, h * 1.2, WHITE, 26, 0.4)
    yield ridge(w, h - 70, 20, h, linear(BLUE.deep, BLUE.dark), 3)
    yield (leaf(x, h - 10, length, x % 20 - 10, TEAL, 0.35) for x, _, length in scatter(w, 0, 14, (60, 150)))
    yield ridge(w, h - 24, 8, h, linear(GOLD.light, BROWN.light))
    yield (circle(x, y, size, alpha(WHITE, 0.15), stroke=alpha(WHITE, 0.6)) for x, y, size in scatter(w, h, 22, (2, 8)))


def dolphin():
    return cutout(emoji("🐬", 0, -122, 168), emoji("🪸", -78, -44, 80), emoji("🐠", 82, -62, 60), emoji("🐚", 16, -26, 42))


def space(w, h):
    yield rect(0, 0, w, h, linear(NIGHT.dark, NIGHT.light)), glow(40, 190, 170, PINK.deep, 0.6)
    yield glow(w, 90, 170, BLUE.base, 0.6), sparkles(w, h, 70, (1, 6), WHITE), emoji("🪐", 54, 122, 76)
    yield ball(w - 36, 216, 16, TEAL), glow(w / 2, h, 190, BLUE.light, 0.8, 80)
    yield ellipse(w / 2, h + 60, 220, 106, linear(VIOLET.light, (0.3, VIOLET.deep)))
    yield (ellipse(x, h - 26 + y, size, size / 3.5, VIOLET.dark, opacity=0.5)
           for x, y, size in scatter(w, 26, 8, (8, 20)))


def rocket():
    return glow(-50, -56, 54, ORANGE.base), cutout(emoji("🚀", 8, -112, 172))


def sweet_shop(w, h):
    yield rect(0, 0, w, h, radial(PINK.light, PINK.base, PINK.deep, radius=0.8))
    yield rays(w / 2, h * 0.6, h, WHITE, 12, 0.5), bokeh(w, h, 16, WHITE, (4, 14), 0.3)
    yield (cloud(x, h - 16, 140, PINK.base, PINK.light) for x in (20, w - 20, w / 2))


def _lollipop(x, y, radius, material, rotate):
    swirl = (place(0, 0, path("M0 0C20-10 24-34 0-50A50 50 0 0 1 25-43C40-22 24 0 0 0", material.base), rotate=turn)
             for turn in range(0, 360, 60))
    return place(x, y, rect(-4, 0, 8, 128, WHITE, 4), circle(0, 0, 50, WHITE), swirl,
                 circle(0, 0, 50, radial((0.6, alpha(material.dark, 0)), alpha(material.dark, 0.5))),
                 highlight(-20, -28, 15), scale=radius / 50, rotate=rotate)


def sweets():
    yield cutout(_lollipop(-76, -108, 38, TEAL, -20), _lollipop(78, -112, 36, ORANGE, 20), color=PINK.dark)
    yield cutout(_lollipop(0, -148, 54, RED, 0), color=PINK.dark)
    yield cutout(emoji("🍩", -64, -40, 78), emoji("🍬", 72, -40, 68), emoji("🧁", 2, -48, 84), color=PINK.dark)


def sunset(w, h):
    horizon = h * 0.72
    yield rect(0, 0, w, h, linear(VIOLET.deep, (0.35, PINK.deep), (0.6, ORANGE.base), (0.72, GOLD.base)))
    yield glow(56, horizon - 10, 130, GOLD.light), circle(56, horizon - 10, 34, GOLD.light)
    yield cloud(w - 30, 110, 110, PINK.deep, ORANGE.light), cloud(20, 120, 80, PINK.deep, ORANGE.light)
    yield rect(0, horizon, w, h - horizon, linear(VIOLET.base, BLUE.dark))
    yield (ellipse(x, horizon + y, size, 1.2, GOLD.base, opacity=0.7) for x, y, size in scatter(130, 70, 22, (6, 24)))


def galleon():
    def mast(x, top, half):
        sails = (path(f"M{x - reach} {y}h{2 * reach}q12 {tall / 2} 2 {tall}q{-reach} -10 {-2 * reach - 2} 0"
                      f"q10 {-tall / 2} 0 {-tall}", linear(NIGHT.light, NIGHT.dark), stroke=VIOLET.light)
                 for y, reach, tall in ((top + 16, half * 0.7, 28), (top + 46, half, -top - 128)))
        return [rect(x - 2, top, 4, -top - 60, BROWN.deep), path(f"M{x} {top}l24 6l-24 7Z", RED.base), sails]

    yield cutout(line("M70-70L114-92", BROWN.deep, 4), mast(-52, -182, 22), mast(62, -176, 20), mast(4, -208, 36),
                 emoji("💀", 8, -126, 40), path("M-96-92h40v16Q10-62 92-78Q80-34 52-26H-66Q-90-44-96-92", enamel(BROWN)),
                 line("M-90-68Q0-50 84-64", GOLD.base, 3),
                 (circle(x, -46, 4.5, INK, stroke=GOLD.base, stroke_width=2) for x in range(-52, 60, 26)))
    yield line("M-84-26" + "q10 8 21 0" * 8, BLUE.light, 5)
    yield cutout(framed(34, -72, 70, 34, BROWN.dark, 12), stack(coin, 56, -38, 14, 3), stack(coin, 82, -38, 14, 4),
                 framed(32, -38, 74, 33, column(BROWN), 4, rim_width=4), ball(69, -24, 6, GOLD))


TEASERS = {5: (reef, dolphin), 6: (space, rocket), 7: (sweet_shop, sweets), 8: (sunset, galleon)}

"""Sky High: a balloon's wicker basket, far above the morning hills."""

from itertools import cycle

from content.worlds.sky import symbols
from content.worlds.sky.symbols import biplane, hot_air_balloon, rainbow
from content.worlds.world import World, dividers, reel_beds
from kit.light import glow, rays, scatter
from kit.nature import cloud, ridge
from kit.palette import BLUE, BROWN, CREAM, GOLD, GREEN, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, Material, alpha
from kit.relief import ball, cutout
from kit.surfaces import enamel, framed
from kit.svg import circle, define, line, linear, place, polygon, radial, rect

_STRAW = Material("#ffe9b0", "#e8b866", "#b47c34", "#5e3812")
_SUN = (66, 218)
_HILLS = (("#9db4e8", "#e8dcf0"), ("#6f9fd4", "#bcdce4"), ("#4fae9a", "#a4dcb0"), ("#4caf4a", "#1f7a3c"),
          ("#2a8a3a", "#0f5230"))  # From the farthest: crest and valley.


def _sky(w, h):
    return rect(0, 0, w, h, linear("#0d4fc0", (0.28, BLUE.base), (0.55, BLUE.light), (0.72, "#ffeccc"), ORANGE.light))


def backdrop(w, h):
    yield _sky(w, h), rainbow(w - 250, 660, 330, 10, opacity=0.32)
    yield (cloud(200 + x, 90 + y, size, opacity=0.5) for x, y, size in scatter(w - 200, 420, 12, (70, 170), 5))
    yield rays(*_SUN, 800, WHITE, 22, 0.28), glow(*_SUN, 120, GOLD.light), circle(*_SUN, 30, radial(WHITE, GOLD.light))
    for index, (crest, valley) in enumerate(_HILLS):
        base = 570 + index * 52
        yield ridge(w, base, 34 - index * 4, h, linear(crest, (0.5, valley)), index + 2)
        if index < 3:
            yield (cloud(x, base + 40 + y, size, "#dfdcf6", opacity=0.85)
                   for x, y, size in scatter(w, 24, 7, (90, 170), index + 11))
    yield cloud(10, 480, 240), cloud(w - 10, 300, 220), cloud(380, 70, 260), cloud(820, 110, 210)
    yield hot_air_balloon(106, 548, 52, TEAL, CREAM), hot_air_balloon(w - 108, 372, 50, ORANGE, CREAM)
    yield hot_air_balloon(68, 350, 150), hot_air_balloon(w - 66, 500, 140, VIOLET, PINK)
    yield hot_air_balloon(590, 70, 90, GREEN, GOLD)
    yield line(f"M{w - 116} 232Q{w - 260} 280 {w - 420} 230", alpha(WHITE, 0.5), 4), biplane(w - 72, 216, 96)
    yield (place(30 + x, 240 + y, line("M-8-2q5-4 8 2q3-6 8-2", BLUE.dark, 1.5), scale=size)
           for x, y, size in scatter(w - 60, 330, 22, (0.5, 1), 3))


def _rope(data, width):
    return [line(data, _STRAW.dark, width + 2), line(data, _STRAW.deep, width),
            line(data, _STRAW.light, width * 0.7, stroke_dasharray=f"{width * 0.2} {width * 0.85}")]


def frame(w, h, beds):
    left, top, width, height = beds
    strand = linear(_STRAW.light, _STRAW.base, _STRAW.deep)
    wicker = define("pattern", rect(0, 0, 22, 14, _STRAW.dark),
                    (rect(x, y, 20, 6.4, strand, 3) for x, y in ((1, 0), (-10, 7), (12, 7))),
                    width=22, height=14, patternUnits="userSpaceOnUse")
    dusk = linear(alpha(BROWN.dark, 0), alpha(BROWN.dark, 0.35))
    yield (rect(2, 2, w - 4, h - 4, fill, 22) for fill in (wicker, dusk))
    yield _rope(f"M24 5H{w - 24}q19 0 19 19V{h - 24}q0 19-19 19H24q-19 0-19-19V24q0-19 19-19", 7)
    yield framed(left - 5, top - 5, width + 10, height + 10, BLUE.dark, 8, GOLD, 4)
    yield reel_beds(beds, "#0c2658", "#05122e", BLUE.dark), (_rope(f"M{x} {top}v{height}", 5) for x in dividers(beds))
    yield (ball(x, y, 6, GOLD) for x in dividers(beds) for y in (top - 7, h - top + 7))
    for x, side in ((left - 5, -1), (w - left + 5, 1)):
        yield (polygon([(x, y), (x + side * 21, y + 19), (x, y + 30)], enamel(material), stroke=material.dark)
               for y, material in zip(range(32, h - 50, 37), cycle((RED, CREAM, BLUE))))


def poster(w, h):
    yield _sky(w, h * 1.25), rays(w / 2, h * 0.55, h * 0.8, WHITE, 16, 0.35)
    yield rainbow(w / 2, h - 20, 160, 7, opacity=0.5)
    yield cloud(20, 110, 110, opacity=0.8), cloud(w - 16, 150, 100, opacity=0.8)
    yield (cloud(x, h - 14, 150) for x in (10, w - 10, w / 2))


def mascot():
    yield cutout(hot_air_balloon(-92, -88, 76, VIOLET, PINK), color=BLUE.dark)
    yield cutout(hot_air_balloon(0, -117, 218), color=BLUE.dark), cutout(biplane(74, -62, 92), color=BLUE.dark)
    yield cloud(-70, -24, 86), cloud(78, -19, 66)


WORLD = World(1002, "images/AllUpSlot", BLUE,
              (symbols.white_cloud, symbols.kite, symbols.toy_balloons, symbols.swallow, symbols.plane,
               symbols.balloon),
              {"wild": symbols.wild, "bonus": symbols.bonus, "scatter": symbols.scatter}, backdrop, frame, poster,
              mascot, "Up here the reels rise")

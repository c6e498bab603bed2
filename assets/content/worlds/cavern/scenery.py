"""Gem Cascade: a gate with crystal pillars, deep in a glittering cavern."""

from content.worlds.cavern import symbols
from content.worlds.world import World, dividers, reel_beds
from kit.figures import coin, stack
from kit.jewels import brilliant_cut, cluster, crystal, regular
from kit.light import bokeh, glow, rays, scatter, shadow, sparkles, vignette
from kit.nature import ridge
from kit.palette import BLUE, GOLD, NIGHT, PINK, TEAL, VIOLET, WHITE, Material, alpha, mix
from kit.relief import column, shade
from kit.surfaces import framed, metal
from kit.svg import ellipse, linear, path, place, polygon, radial, rect

_ROCK = Material("#9484d0", "#5a4898", "#362868", "#180f38")
_HAZE = "#7a48d8"


def _spikes(w, base, reach, tone, seed):
    """Dripstones that hang from `base`, or rise from it when `reach` is negative."""
    for x, _, share in scatter(w, 0, w // 48, (0.35, 1), seed):
        half, length = abs(reach) * (0.07 + share * 0.08), reach * share
        yield path(f"M{x - half} {base}l{half * 0.45} {length * 0.45}L{x} {base + length}"
                   f"l{half * 0.4} {-length * 0.42}L{x + half} {base}Z",
                   linear(tone.base, (0.45, tone.deep), (0.46, tone.dark), tone.dark, to=(1, 0)))


def _cave(w, h):
    yield rect(0, 0, w, h, linear(NIGHT.base, (0.45, _HAZE), (0.68, BLUE.deep), NIGHT.deep))
    yield glow(w * 0.04, h * 0.48, h * 0.4, TEAL.base, 0.6), glow(w * 0.96, h * 0.48, h * 0.4, PINK.base, 0.6)
    for depth, haze in enumerate((0.65, 0.35, 0)):
        tone = Material(*(mix(color, _HAZE, haze) for color in _ROCK))
        yield _spikes(w, 0, h * (0.56 - depth * 0.13), tone, depth + 1)
        yield _spikes(w, h * 0.78, -h * (0.36 - depth * 0.11), tone, depth + 7)
    yield rect(0, h * 0.77, w, h * 0.23, linear(TEAL.base, (0.3, BLUE.deep), NIGHT.deep))
    yield (ellipse(x, h * 0.78 + y, size, 1.4, TEAL.light, opacity=0.4)
           for x, y, size in scatter(w, h * 0.16, w // 22, (10, 46)))
    yield rays(w / 2, -h * 0.25, h * 1.25, VIOLET.light, 34, 0.35, 0.3)


def backdrop(w, h):
    yield _cave(w, h), ridge(w, h - 40, 20, h, linear(_ROCK.deep, _ROCK.dark), step=38), vignette(w, h, NIGHT.dark, 0.5)
    for x, side, materials in ((0, 1, (PINK, BLUE, VIOLET, TEAL)), (w, -1, (TEAL, VIOLET, BLUE, PINK))):
        yield place(x, 0, path("M0 100L46 190L22 300L44 420L26 500L92 660L190 740L260 860H0Z",
                               linear(_ROCK.dark, _ROCK.deep, to=(1, 0)), stroke=_ROCK.base), scale=(side, 1))
        spots = ((14, 190, 104, 125), (14, 420, 110, 52), (34, 680, 220, 8), (84, 700, 110, 12))
        yield (cluster(x + side * inset, y, size, material, side * turn)
               for (inset, y, size, turn), material in zip(spots, materials))
    yield (cluster(x, h + 6, size, material) for x, size, material in ((300, 130, PINK), (590, 90, VIOLET),
                                                                       (850, 140, TEAL)))
    yield bokeh(w, h, 36, TEAL.light, (4, 16), 0.16), sparkles(w, h, 90, (2, 9), WHITE)


def _stud(x, y, radius, material):
    return place(x, y, polygon(regular(8, 64), metal(), stroke=GOLD.dark, stroke_width=5),
                 brilliant_cut(regular(8, 46), material), scale=radius / 64)


def _pillar(x, top, bottom):
    for index, brightness in enumerate((0.42, 0.74, 0.52, 0.24)):
        yield rect(x - 20 + index * 10, top, 10, bottom - top, stroke=alpha(WHITE, 0.35), stroke_width=0.7,
                   fill=linear(*(shade(material, brightness) for material in (PINK, VIOLET, BLUE, TEAL))))
    yield (polygon([(x - 20, y), (x + 20, y - 34), (x + 20, y - 20), (x - 20, y + 26)], WHITE, opacity=0.18)
           for y in range(top + 80, bottom - 40, 96))
    for y in (top, (top + bottom) / 2, bottom):
        yield shadow(rect(x - 25, y - 13, 50, 26, column(GOLD), 5, stroke=GOLD.dark), _stud(x, y, 17, PINK), dy=1)
    yield (crystal(x + turn / 3, bottom - 14, length, TEAL, turn) for turn, length in ((-16, 50), (17, 58), (0, 78)))


def frame(w, h, beds):
    left, top, width, height = beds
    yield framed(8, 4, w - 16, h - 4, linear(_ROCK.base, _ROCK.deep), 14, _ROCK, 4)
    yield (rect(x, y, 52, tall, linear(_ROCK.light, (0.15, _ROCK.base), _ROCK.deep), 3, stroke=_ROCK.dark)
           for x in range(left - 2, left + width - 4, 54) for y, tall in ((10, 30), (h - 13, 11)))
    yield framed(left - 6, top - 6, width + 12, height + 12, NIGHT.dark, 8, GOLD, 4)
    yield (rect(x - 2.5, top - 2, 5, height + 4, column(_ROCK)) for x in dividers(beds))
    yield reel_beds(beds, "#1a0e34", "#080314", NIGHT.dark)
    yield (_stud(x, y, 9, TEAL) for x in dividers(beds) for y in (top - 7, h - 10))
    yield (_pillar(x, top + 6, h - 18) for x in (28, w - 28))


def poster(w, h):
    yield _cave(w, h), rect(0, 0, w, h, radial(alpha(PINK.light, 0.7), alpha(PINK.base, 0)))
    yield cluster(8, h - 30, 150, TEAL, 12), cluster(w - 8, h - 30, 150, PINK, -12), sparkles(w, h, 18, color=WHITE)


def mascot():
    heap = ((symbols.aquamarine, -84, -168, 0.42, -24), (symbols.amber, 90, -176, 0.4, 0),
            (symbols.amethyst, -76, -88, 0.6, -28), (symbols.topaz, 78, -92, 0.56, 24),
            (symbols.diamond, 0, -140, 1.16, -6), (symbols.emerald, -72, -44, 0.66, -62),
            (symbols.sapphire, 72, -42, 0.68, 14), (symbols.ruby, 0, -52, 0.82, 6))
    yield (stack(coin, x, -18, 24, count) for x, count in ((-98, 2), (98, 2), (-40, 3), (40, 3)))
    yield (shadow(place(x, y, jewel(), scale=scale, rotate=turn)) for jewel, x, y, scale, turn in heap)


WORLD = World(1004, "images/StartTogetherSlot", VIOLET, symbols.JEWELS, {"wild": symbols.wild}, backdrop, frame, poster,
              mascot, "Winning gems burst, new ones fall")

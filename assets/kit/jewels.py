"""Cut stones and raw crystals. A stone's shape is its girdle: points running clockwise round the origin."""

import math
import random

from kit.light import glow, sparkle
from kit.palette import WHITE, alpha
from kit.relief import shade
from kit.svg import clip, group, linear, path, place, polar, polygon

_LIGHT_ANGLE = math.radians(-125)  # The upper left.


def regular(count, radius, stretch=1, turn=0):
    return [(x, y * stretch) for x, y in (polar(0, 0, radius, turn + 360 * index / count) for index in range(count))]


def symmetric(*right_half):
    """The girdle whose right half runs through these points from the top down."""
    return [*right_half, *((-x, y) for x, y in reversed(right_half) if x)]


def scaled(girdle, factor):
    return [(x * factor, y * factor) for x, y in girdle]


def facet(points, material, brightness):
    return polygon(points, linear(shade(material, brightness + 0.1), shade(material, brightness - 0.08), to=(0.6, 1)),
                   stroke=alpha(material.light, 0.55), stroke_width=0.6)


def brilliant_cut(girdle, material):
    middles = [((x + nx) / 2, (y + ny) / 2) for (x, y), (nx, ny) in _edges(girdle)]
    table, breaks = scaled(girdle, 0.56), scaled(middles, 0.8)
    facets = []
    for index, point in enumerate(girdle):
        before = breaks[index - 1]
        facets += [_lit([girdle[index - 1], point, before], material, -0.12),
                   _lit([point, breaks[index], table[index], before], material, 0.04),
                   _lit([table[index - 1], table[index], before], material, 0.2)]
    return _stone(girdle, facets, table, material)


def step_cut(girdle, material):
    rings = [scaled(girdle, factor) for factor in (1, 0.84, 0.7, 0.56)]
    facets = [_lit([*outer, *reversed(inner)], material, lift)
              for ring, following, lift in zip(rings, rings[1:], (-0.05, 0.14, -0.02))
              for outer, inner in zip(_edges(ring), _edges(following))]
    return _stone(girdle, facets, rings[-1], material)


def crystal(x, y, length, material, rotate=0):
    """A raw crystal that grows from (x, y)."""
    faces = (([(-12, 0), (-17, -76), (-7, -72), (-5, 0)], 0.62), ([(-5, 0), (-7, -72), (8, -73), (6, 0)], 0.44),
             ([(6, 0), (8, -73), (17, -78), (12, 0)], 0.2), ([(-17, -76), (0, -100), (-7, -72)], 0.92),
             ([(-7, -72), (0, -100), (8, -73)], 0.72), ([(8, -73), (0, -100), (17, -78)], 0.42))
    return place(x, y, (polygon(points, linear(shade(material, brightness + 0.12), shade(material, brightness - 0.25)),
                                stroke=linear(alpha(material.light, 0.8), alpha(material.light, 0)), stroke_width=0.6)
                        for points, brightness in faces), scale=length / 100, rotate=rotate)


def cluster(x, y, size, material, rotate=0):
    """Crystals that fan out from (x, y) in their own light."""
    fan = ((-62, 0.42), (58, 0.48), (-30, 0.74), (27, 0.68), (-3, 1), (-40, 0.34), (20, 0.4))
    return place(x, y, glow(0, -size * 0.4, size, material.base, 0.55),
                 (crystal(angle * size / 400, 0, size * share, material, angle) for angle, share in fan),
                 sparkle(-size * 0.1, -size * 0.76, size * 0.14), rotate=rotate)


def _edges(points):
    return list(zip(points, [*points[1:], points[0]]))


def _lit(points, material, lift, contrast=0.27):
    x, y = (sum(values) for values in zip(*points))
    fire = random.Random(round(x * 7 + y * 13)).uniform(-0.09, 0.09)
    return facet(points, material, 0.46 + contrast * math.cos(math.atan2(y, x) - _LIGHT_ANGLE) + lift + fire)


def _stone(girdle, facets, table, material):
    # Seen through the table, the stone's underside is lit from the opposite side.
    depths = [_lit([(0, 0), *edge], material, 0.09 * (-1) ** index, -0.16) for index, edge in enumerate(_edges(table))]
    return group(polygon(girdle, material.dark, stroke=material.dark, stroke_width=4), facets, depths,
                 clip(polygon(table, WHITE), path("M-60 30L40-60H-60Z", WHITE, opacity=0.22)),
                 polygon(table, "none", stroke=alpha(WHITE, 0.7), stroke_width=1), sparkle(*table[-1], 15))

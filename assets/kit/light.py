"""Light and shade. All of these are placed by their centre."""

import random

from kit.palette import BLACK, GOLD, ORANGE, WHITE, alpha
from kit.svg import circle, element, ellipse, filtered, group, join, line, outline, path, place, polar, radial


def glow(x, y, radius, color, opacity=1, ry=None):
    """A soft spot of light, or of shade when the colour is dark. Cheap at any size."""
    fade = radial(*((offset, alpha(color, share)) for offset, share in
                    ((0, 1), (0.25, 0.8), (0.5, 0.42), (0.75, 0.12), (1, 0))))
    return ellipse(x, y, radius, ry or radius, fade, opacity=opacity)


def shadow(*children, dy=3, spread=2.5, color=BLACK, opacity=0.5):
    """The children over their own blurred silhouette."""
    drawing = join(children)
    steps = [element("feFlood", flood_color=color, flood_opacity=opacity),
             element("feComposite", in2="SourceAlpha", operator="in"),
             element("feGaussianBlur", stdDeviation=spread), element("feOffset", dy=dy)]
    return filtered(steps, drawing) + drawing


def aura(*children, color=GOLD.base, spread=6):
    """The children in a glow of their own shape."""
    return shadow(children, dy=0, spread=spread, color=color, opacity=1)


def rays(x, y, radius, color, count=16, opacity=1, width=0.5):
    """A sunburst that fades out at `radius`. `width` is the share of the circle that the rays cover."""
    half = 180 / count * width
    wedges = "".join(outline([(x, y), polar(x, y, radius * 1.1, angle - half), polar(x, y, radius * 1.1, angle + half)])
                     for angle in (360 * index / count for index in range(count)))
    fade = radial(color, (0.45, alpha(color, 0.6)), alpha(color, 0), centre=(x, y), radius=radius,
                  gradientUnits="userSpaceOnUse")
    return path(wedges, fade, opacity=opacity)


def sparkle(x, y, radius, color=WHITE, opacity=1):
    """A four-pointed glint."""
    return place(x, y, glow(0, 0, 0.7, color, 0.7), path("M0-1Q.08-.08 1 0Q.08.08 0 1Q-.08.08-1 0Q-.08-.08 0-1", color),
                 circle(0, 0, 0.12, WHITE), scale=radius, opacity=opacity)


def scatter(w, h, count, sizes, seed=1):
    """Yields x, y and size of things strewn over an area, the same on every build."""
    chance = random.Random(seed)
    for _ in range(count):
        yield chance.uniform(0, w), chance.uniform(0, h), chance.uniform(*sizes)


def sparkles(w, h, count, sizes=(3, 10), color=GOLD.light, seed=1):
    return group(sparkle(x, y, size, color) for x, y, size in scatter(w, h, count, sizes, seed))


def bokeh(w, h, count, color, sizes=(10, 36), opacity=0.2, seed=1):
    """Lights out of focus."""
    disc = radial(alpha(color, 0.7), (0.75, color), alpha(color, 0))
    return group(circle(x, y, size, disc, opacity=opacity) for x, y, size in scatter(w, h, count, sizes, seed))


def vignette(w, h, color=BLACK, opacity=0.6):
    shade = radial((0.45, alpha(color, 0)), alpha(color, opacity), radius=0.75)
    return element("rect", width=w, height=h, fill=shade)


def neon(data):
    """A path as a glowing tube. Its light reaches 9 to either side."""
    return group((line(data, ORANGE.base, width, opacity=0.13) for width in range(18, 6, -2)),
                 line(data, ORANGE.deep, 7), line(data, GOLD.base, 4.2), line(data, WHITE, 1.6))


def neon_frame(w, h):
    """A glowing border that fills a picture."""
    across, down = w - 42, h - 42
    return neon(f"M21 9h{across}q12 0 12 12v{down}q0 12-12 12h{-across}q-12 0-12-12v{-down}q0-12 12-12Z")

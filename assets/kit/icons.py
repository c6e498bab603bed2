"""The signs on buttons. Each is path data that reaches about 10 from its centre."""

from kit.palette import INK, WHITE
from kit.surfaces import round_button
from kit.svg import group, line, outline, path, place, polar


def _ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


class Solid(str):
    """Path data to be filled; other signs are drawn as thick lines."""


LEFT_ARROW = "M3.5-8L-5 0L3.5 8"
RIGHT_ARROW = "M-3.5-8L5 0L-3.5 8"
CROSS = "M-6.5-6.5L6.5 6.5M6.5-6.5L-6.5 6.5"
PLUS = "M-8 0H8M0-8V8"
MINUS = "M-8 0H8"
TICK = "M-8 1L-2.5 6.5L8-6"
PLAY = Solid("M-5-9L10 0L-5 9Z")
HEART = Solid("M0 9C-15-1-8-14 0-5C8-14 15-1 0 9Z")
LOCK = Solid("M-8-2h2v-3a6 6 0 0 1 12 0v3h2v12h-16ZM-3.4-2h6.8v-3a3.4 3.4 0 0 0-6.8 0Z" + _ring(0, 4, 2.3))
GEAR = Solid(outline(polar(0, 0, radius, 45 * tooth + turn) for tooth in range(8)
                     for radius, turn in ((7.6, -14), (10.5, -8), (10.5, 8), (7.6, 14))) + _ring(0, 0, 4))


def icon(sign, x, y, radius, color=WHITE, outline_color=INK):
    def draw(paint, swell):
        if isinstance(sign, Solid):
            return path(sign, paint, fill_rule="evenodd", stroke=paint, stroke_width=0.6 + swell)
        return line(sign, paint, 4.6 + swell)

    backing = draw(outline_color, 2)
    return place(x, y, place(0, 0.9, backing), backing, draw(color, 0), scale=radius / 10)


def icon_button(w, h, sign, material, margin=1.5):
    """Fills a square picture with a round button that carries the sign."""
    radius = w / 2 - margin
    return group(round_button(w / 2, h / 2, radius, material),
                 icon(sign, w / 2, h / 2, radius * 0.5, outline_color=material.dark))

"""Panels, buttons and plates. Boxes are placed by their top-left corner, round things by their centre.

Their shading runs only from top to bottom, so that they can be stretched as nine-slice pictures.
"""

from kit.palette import CREAM, GOLD, INK, VIOLET, WHITE, alpha, mix
from kit.svg import circle, ellipse, group, linear, path, place, radial, rect


def metal(material=GOLD):
    """The paint of polished rims."""
    return linear(material.light, (0.3, material.base), (0.62, material.deep), (0.85, material.base),
                  (1, material.deep))


def enamel(material):
    """The paint of buttons: lit from above, with light thrown back from below."""
    return linear(mix(material.light, material.base, 0.35), (0.45, material.base), (0.85, material.deep),
                  (1, mix(material.deep, material.base, 0.5)))


def gloss(opacity=0.55):
    return linear(alpha(WHITE, opacity), alpha(WHITE, opacity * 0.12))


def inset(x, y, w, h, margin, fill, radius, **attributes):
    """A rounded box `margin` inside another, with corners that run parallel."""
    return rect(x + margin, y + margin, w - 2 * margin, h - 2 * margin, fill, max(radius - margin, 0), **attributes)


def framed(x, y, w, h, fill, radius, rim=GOLD, rim_width=3):
    """Any paint, set in a bevelled metal rim."""
    box = (x, y, w, h)
    return group(rect(*box, rim.dark, radius), inset(*box, 0.8, metal(rim), radius),
                 inset(*box, rim_width, alpha(rim.dark, 0.85), radius), inset(*box, rim_width + 0.9, fill, radius))


def panel(x, y, w, h, material=VIOLET, radius=22, rim=GOLD, rim_width=5):
    return group(framed(x, y, w, h, linear(material.deep, material.dark), radius, rim, rim_width),
                 inset(x, y, w, h, rim_width + 2, "none", radius, stroke_width=1.5,
                       stroke=linear(alpha(material.light, 0.7), alpha(material.light, 0.15))))


def button(x, y, w, h, material, radius=14, rim=GOLD, rim_width=2.5, shine=0.55):
    margin = rim_width + 2.5
    glint = rect(x + margin, y + margin - 0.5, w - 2 * margin, h / 2 - margin, gloss(shine), max(radius - margin, 2))
    return group(framed(x, y, w, h, enamel(material), radius, rim, rim_width), glint)


def pill(x, y, w, h, material=CREAM, radius=None, rim=GOLD, rim_width=2.5):
    """A sunken field for a number or a name; fully rounded unless given a radius."""
    hollow = linear(material.dark, (0.2, material.deep), (0.55, material.base), (1, material.light))
    return framed(x, y, w, h, hollow, h / 2 if radius is None else radius, rim, rim_width)


def round_button(x, y, radius, material, rim=GOLD, rim_width=3):
    face = radius - rim_width - 0.8
    ball = radial(material.light, (0.45, material.base), (1, material.deep), centre=(0.5, 0.2), radius=0.8)
    return group(framed(x - radius, y - radius, 2 * radius, 2 * radius, ball, radius, rim, rim_width),
                 ellipse(x, y - face * 0.5, face * 0.68, face * 0.42, gloss(0.5)))


def ribbon(x, y, w, h, material):
    """A banner with folded tails, centred on (x, y). Its face is `h` high; the tails hang a quarter of that lower."""
    face, drop = w / 2 - h * 0.62, h * 0.25
    tail = [path(f"M{face - h * 0.4} {drop - h / 2}H{w / 2}l{-h * 0.3} {h / 2}l{h * 0.3} {h / 2}H{face - h * 0.4}Z",
                 linear(material.deep, material.dark), stroke=GOLD.deep, stroke_width=2),
            path(f"M{face - h * 0.4} {h / 2 + drop}L{face} {h / 2 - 2}H{face - h * 0.4}Z", INK)]
    return place(x, y, tail, place(0, 0, tail, scale=(-1, 1)), button(-face, -h / 2, 2 * face, h, material, 7))


def bulb(x, y, radius, lit=True, halo=2.6):
    """A marquee lamp, whose light reaches `halo` times its radius."""
    light = lit and circle(x, y, radius * halo, radial(alpha(GOLD.light, 0.8), alpha(GOLD.base, 0)))
    glass = radial(WHITE, GOLD.light, GOLD.base) if lit else radial(GOLD.base, GOLD.deep)
    return group(light, circle(x, y, radius, glass, stroke=GOLD.dark, stroke_width=radius * 0.16))

"""Body for flat shapes: rounded shading, raised edges and outlines that follow any drawing."""

from kit.light import glow, shadow
from kit.palette import BLACK, INK, WHITE, alpha, mix
from kit.svg import circle, element, ellipse, filtered, group, linear, place, radial


def shade(material, brightness):
    """The material's colour from 0, its darkest, through 0.5, its base, to 1, white."""
    ramp = (*reversed(material), WHITE)
    position = max(0, min(brightness, 0.999)) * (len(ramp) - 1)
    return mix(ramp[int(position)], ramp[int(position) + 1], position % 1)


def rounded(material):
    """The paint of a bulging thing, lit from the upper left."""
    return radial(material.light, (0.35, material.base), (0.75, material.deep), material.dark, centre=(0.36, 0.28),
                  radius=0.85)


def column(material):
    """The paint of an upright round thing."""
    return linear(material.deep, (0.14, material.base), (0.3, material.light), (0.5, material.base),
                  (0.82, material.deep), material.dark, to=(1, 0))


def highlight(x, y, length, rotate=-35):
    """A lamp's reflection on something shiny."""
    return place(x, y, ellipse(0, 0, length, length * 0.5, linear(alpha(WHITE, 0.95), alpha(WHITE, 0.25))),
                 rotate=rotate)


def ball(x, y, radius, material):
    return group(circle(x, y, radius, rounded(material)),
                 glow(x + radius * 0.25, y + radius * 0.62, radius * 0.55, material.light, 0.6, radius * 0.26),
                 highlight(x - radius * 0.36, y - radius * 0.48, radius * 0.32))


def embossed(*children, depth=2.5):
    """The children with light on their upper edges and shade on the lower."""
    def edge(color, opacity, offset):
        return [element("feOffset", **{"in": "soft"}, dx=offset / 2, dy=offset, result="moved"),
                element("feFlood", flood_color=color, flood_opacity=opacity),
                element("feComposite", in2="moved", operator="out"),
                element("feComposite", in2="body", operator="atop", result="body")]

    return filtered([element("feOffset", result="body"),
                     element("feGaussianBlur", **{"in": "SourceAlpha"}, stdDeviation=depth * 0.6, result="soft"),
                     edge(BLACK, 0.4, -depth * 1.4), edge(WHITE, 0.55, depth)], children)


def outlined(*children, color=INK, width=2):
    spread = element("feComponentTransfer", element("feFuncA", type="linear", slope=7, intercept=-0.5), result="wide")
    return filtered([element("feGaussianBlur", **{"in": "SourceAlpha"}, stdDeviation=width * 0.85), spread,
                     element("feFlood", flood_color=color), element("feComposite", in2="wide", operator="in"),
                     element("feComposite", **{"in": "SourceGraphic"}, operator="over")], children)


def cutout(*children, color=INK):
    """A figure that stands clear of any ground: embossed, outlined and over its shadow."""
    return shadow(outlined(embossed(children), color=color), dy=2.5, spread=1.8, opacity=0.45)

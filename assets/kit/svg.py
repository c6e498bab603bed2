"""SVG as strings, with y pointing down.

Wherever elements are expected, any nesting of lists and generators will do. An attribute's underscores become
hyphens. Gradients, filters and clips are plain values; a document takes in those that it refers to.
"""

import base64
import hashlib
import io
import math
import re

_definitions = {}
_REFERENCE = re.compile(r"url\(#(\w+)\)")


def join(elements):
    return elements if isinstance(elements, str) else "".join(join(each) for each in elements if each)


def element(tag, *children, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items() if value is not None)
    return f"<{tag}{text}>{join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Returns a reference to a gradient, filter, pattern, mask or clip."""
    content = join(children)
    key = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[key] = element(tag, content, id=key, **attributes)
    return f"url(#{key})"


def document(w, h, elements):
    body, used = join(elements), {}
    pending = _REFERENCE.findall(body)
    while pending:
        key = pending.pop()
        if key not in used:
            used[key] = _definitions[key]
            pending += _REFERENCE.findall(used[key])
    return element("svg", element("defs", used.values()), body, xmlns="http://www.w3.org/2000/svg", width=w, height=h,
                   stroke_linejoin="round", stroke_linecap="round", color_interpolation_filters="sRGB")


# Shapes


def rect(x, y, w, h, fill, radius=0, **attributes):
    return element("rect", x=x, y=y, width=w, height=h, rx=min(radius, w / 2, h / 2), fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(data, fill, **attributes):
    return element("path", d=data, fill=fill, **attributes)


def line(data, color, width, **attributes):
    return path(data, "none", stroke=color, stroke_width=width, **attributes)


def polygon(points, fill, **attributes):
    return path(outline(points), fill, **attributes)


def outline(points):
    """The path data of a closed polygon."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def polar(x, y, radius, degrees):
    """The point at `radius` from (x, y), `degrees` clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def bitmap(image, x, y, w, h, **attributes):
    """Embeds a Pillow image."""
    stream = io.BytesIO()
    image.save(stream, "PNG", compress_level=1)
    return element("image", x=x, y=y, width=w, height=h, preserveAspectRatio="none",
                   href="data:image/png;base64," + base64.b64encode(stream.getvalue()).decode(), **attributes)


# Groups


def group(*children, **attributes):
    return element("g", children, **attributes)


def place(x, y, *children, scale=1, rotate=0, **attributes):
    """Moves the children's origin to (x, y). `scale` is a number or a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return group(children, transform=f"translate({x} {y}) rotate({rotate}) scale({sx} {sy})", **attributes)


def mirrored(*children):
    """The children, and their mirror image on the other side of x = 0."""
    drawing = join(children)
    return drawing + place(0, 0, drawing, scale=(-1, 1))


def clip(shape, *children):
    return group(children, clip_path=define("clipPath", shape))


def mask(brightness, *children):
    return group(children, mask=define("mask", brightness))


def blur(amount, *children, **attributes):
    """Slow on large areas, where a radial gradient does better."""
    return filtered(element("feGaussianBlur", stdDeviation=amount), children, **attributes)


def filtered(steps, *children, **attributes):
    return group(children, filter=define("filter", steps, x="-50%", y="-50%", width="200%", height="200%"),
                 **attributes)


# Paints. A stop is a colour ("#rrggbb" or "#rrggbbaa"; spread evenly) or a pair of offset and colour.


def linear(*stops, to=(0, 1), **attributes):
    """From the shape's top to its bottom; `to=(1, 0)` runs from left to right."""
    return define("linearGradient", _stops(stops), **{"x1": 0, "y1": 0, "x2": to[0], "y2": to[1], **attributes})


def radial(*stops, centre=(0.5, 0.5), radius=0.5, **attributes):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius, **attributes)


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, color = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop)
        yield element("stop", offset=offset, stop_color=color[:7], stop_opacity=int(color[7:] or "ff", 16) / 255)

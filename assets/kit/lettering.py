"""Words. They are placed by the middle of their capitals, and `size` is the font size."""

from functools import cache
from typing import NamedTuple
from xml.sax.saxutils import escape

from PIL import ImageFont

from kit.palette import GOLD, INK, WHITE, Material, mix
from kit.svg import element, linear, place
from pipeline.programs import run

_EM = 200  # Words are set this large and scaled down, which keeps hinting out of their spacing.


class Face(NamedTuple):
    family: str
    weight: int
    pattern: str  # For fontconfig.


DISPLAY = Face("League Spartan", 900, "League Spartan:style=Black")
BODY = Face("League Spartan", 600, "League Spartan:style=SemiBold")
SCRIPT = Face("Lobster Two", 400, "Lobster Two")
LABEL = Face("DejaVu Sans Condensed", 700, "DejaVu Sans:style=Condensed Bold")  # That of the game's own labels.


@cache
def font_file(pattern):
    files = sorted(run("fc-list", "--format=%{file}\n", pattern).decode().splitlines())
    if not files:
        raise FileNotFoundError(f"the font {pattern} is not installed")
    return files[0]


@cache
def _font(face):
    return ImageFont.truetype(font_file(face.pattern), _EM)


def text_width(words, size, face=DISPLAY):
    return _font(face).getlength(words) * size / _EM


def cap_height(size, face=DISPLAY):
    return -_font(face).getbbox("H", anchor="ls")[1] * size / _EM


def text(words, x, y, size, fill=WHITE, face=BODY, anchor="middle", max_width=None, **attributes):
    """Plain words, narrowed if they exceed `max_width`. `anchor` is "start", "middle" or "end"."""
    return _set(words, x, y, size, face, max_width, _run(words, face, anchor, fill=fill, **attributes))


def paragraph(words, x, y, size, width, **options):
    """Plain words, wrapped to `width` in lines whose middle is at `y`."""
    lines = []
    for word in words.split():
        if lines and text_width(f"{lines[-1]} {word}", size, BODY) <= width:
            lines[-1] += f" {word}"
        else:
            lines.append(word)
    return [text(each, x, y + (index - (len(lines) - 1) / 2) * size * 1.12, size, **options)
            for index, each in enumerate(lines)]


def lettering(words, x, y, size, material=GOLD, face=DISPLAY, anchor="middle", max_width=None, outline=INK,
              outline_width=None, edge=WHITE, depth=None):
    """Show lettering: a gradient face, a thin bright `edge` (or None), and a thick outline drawn `depth` downwards."""
    unit = _EM / size
    stroke = 2 * unit * (size * 0.085 if outline_width is None else outline_width)
    drop = unit * (size * 0.05 if depth is None else depth)
    shine = linear(material.light, (0.42, material.base), (0.6, material.deep),
                   (1, mix(material.base, material.light, 0.25)),
                   to=(0, 0), y1=-cap_height(_EM, face), gradientUnits="userSpaceOnUse")
    backing = _run(words, face, anchor, fill=outline, stroke=outline, stroke_width=stroke)
    return _set(words, x, y, size, face, max_width, place(0, drop, backing), backing,
                edge and _run(words, face, anchor, fill=edge, stroke=edge, stroke_width=_EM * 0.035),
                _run(words, face, anchor, fill=shine))


def caption(words, x, y, size, outline=INK, face=DISPLAY, **options):
    """White words with a dark outline, as on buttons."""
    return lettering(words, x, y, size, Material(*[WHITE] * 4), face, outline=outline, edge=None,
                     outline_width=max(size * 0.06, 1.2), **options)


def _run(words, face, anchor, **attributes):
    """Anchored by our own measure, as rsvg's is wrong for narrowed text."""
    x = -text_width(words, _EM, face) * {"start": 0, "middle": 0.5, "end": 1}[anchor]
    return element("text", escape(words), font_family=face.family, font_weight=face.weight, font_size=_EM,
                   x=x, style="white-space:pre", **attributes)


def _set(words, x, y, size, face, max_width, *runs):
    narrowing = min(1, max_width / text_width(words, size, face)) if max_width else 1
    return place(x, y + cap_height(size, face) / 2, runs, scale=(narrowing * size / _EM, size / _EM))

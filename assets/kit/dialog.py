"""What the dialogs in layout files share. The pictures that these nodes name are made by content/common/."""

from kit.layout import RIBBON_FONT, bitmap_label, button, image
from kit.lettering import text_width
from kit.light import glow, sparkles
from kit.palette import BLACK, GOLD, VIOLET, WHITE, alpha
from kit.surfaces import inset, panel
from kit.svg import clip, define, line, linear, rect

_RADIUS = 24
_EDGE_INSET = 10  # Of the title and the close button, as in the message box.


def backdrop(w, h, *scenery, material=VIOLET):
    """The drawing of a dialog's panel, with any scenery kept inside its rim."""
    quilt = define("pattern", line("M0 0L36 36M36 0L0 36", alpha(WHITE, 0.045), 1.5), width=36, height=36,
                   patternUnits="userSpaceOnUse")
    yield panel(0, 0, w, h, material, _RADIUS, rim_width=6)
    yield clip(inset(0, 0, w, h, 7, BLACK, _RADIUS), rect(0, 0, w, h, quilt),
               glow(w / 2, 0, w * 0.6, material.light, 0.5, ry=130), sparkles(w, 42, w // 70, (3, 8)), scenery)


def well(x, y, w, h, material=VIOLET, radius=14):
    """The drawing of a dark hollow in a backdrop, for a list or a page."""
    return rect(x, y, w, h, alpha(BLACK, 0.38), radius, stroke_width=1.5,
                stroke=linear(alpha(BLACK, 0.5), alpha(material.light, 0.5)))


def divider(x, y, w):
    """The drawing of a gold rule that fades at both ends, centred on (x, y)."""
    return rect(x - w / 2, y - 1, w, 2, linear(alpha(GOLD.base, 0), GOLD.base, alpha(GOLD.base, 0), to=(1, 0)))


def title(words, size, widest=None):
    """On a ribbon that fits the words, or the `widest` that the game will put there."""
    y, width = size[1] / 2 - _EDGE_INSET, round(text_width(widest or words, 49)) + 140
    return [image("title_ribbon", (0, y - 7), "title-ribbon.png", size=(width, 76), insets=(90, 0, 20, 76)),
            bitmap_label("title", (0, y + 1), words, RIBBON_FONT)]


def close_button(size):
    return button("close", (size[0] / 2 - _EDGE_INSET, size[1] / 2 - _EDGE_INSET), "close.png")


def text_button(name, position, words, size, picture="on-btn.png", **keys):
    """A stretched button: green, or grey with "off-btn.png"."""
    return button(name, position, picture, title=words, size=size, insets=(15, 0, 6, 54), **keys)


def main_button(name, position, words):
    """The one large button of a dialog, 270 x 72."""
    return button(name, position, "main-btn.png", dimImage="main-btn-dim.png", title=words, font_size=36)


def page_arrows(x, y=0, names=("left_btn", "right_btn")):
    """Two round buttons of diameter 56, at -x and x."""
    return [button(names[0], (-x, y), "page-left.png"), button(names[1], (x, y), "page-right.png")]


def page_dots(names, y):
    """The dot of the current page is the one that is not bright, so the dim picture is the lit one."""
    return [image(name, ((index - (len(names) - 1) / 2) * 34, y), "page-dot.png", dimImage="page-dot-lit.png",
                  touchable=True) for index, name in enumerate(names)]

"""The nodes of layout files, with y pointing up. Keyword arguments are the keys of FORMATS.md."""

from kit.palette import WHITE, rgb

LABEL_FONT = "tahomabd.ttf"
TITLE_FONT = "alphabet-export.fnt"
RIBBON_FONT = "ribbon.fnt"  # Capitals for a title on a pink ribbon.
AMOUNT_FONT = "amount.fnt"  # Gold figures, with comma, percent, plus and minus.
FIGURES_FONT = "figures.fnt"  # The same in white, and smaller.

LEFT, CENTRE, RIGHT = (0, 0.5), (0.5, 0.5), (1, 0.5)  # Anchors.


def layout(*children, timeline=()):
    return {"root": node("root", (0, 0), *children), "timeline": list(timeline)}


def node(name, position, *children, kind="node", **keys):
    """`kind` is the node's type. A child may also be a list or a generator of nodes."""
    fields = {"type": kind, "name": name, "position": position, **keys, "children": _flatten(children) or None}
    return {key: value for key, value in fields.items() if value is not None}


def _flatten(nodes):
    return [nodes] if isinstance(nodes, dict) else [leaf for each in nodes for leaf in _flatten(each)]


def sprite(name, position, picture, *children, **keys):
    return node(name, position, *children, kind="sprite", image=picture, **keys)


def image(name, position, picture, *children, **keys):
    return node(name, position, *children, kind="image", image=picture, **keys)


def button(name, position, picture, *children, title=None, font_size=24, **keys):
    titled = title and {"title": title, "font": LABEL_FONT, "fontSize": font_size, "titleColor": rgb(WHITE)}
    return node(name, position, *children, kind="button", image=picture, **(titled or {}), **keys)


def label(name, position, words, font_size, color=WHITE, outline=None, **keys):
    """Text in the label font; `color` and `outline` are colours of the palette."""
    return node(name, position, kind="text", text=words, font=LABEL_FONT, fontSize=font_size, color=rgb(color),
                outline=outline and {"color": rgb(outline), "width": 2}, **keys)


def bitmap_label(name, position, words, font=TITLE_FONT, **keys):
    return node(name, position, kind="text", text=words, font=font, **keys)


def track(name, changed, *keys):
    """Moves the property `changed` of the named node through pairs of frame and value."""
    return {"node": name, "property": changed, "keys": keys}

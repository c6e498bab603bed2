"""The game's colours. A material is one hue in four shades, from highlight to shadow."""

from typing import NamedTuple


class Material(NamedTuple):
    light: str
    base: str
    deep: str
    dark: str


WHITE = "#ffffff"
BLACK = "#000000"
INK = "#2a0a52"  # Outlines, and dark text on light grounds.

GOLD = Material("#fff6c2", "#ffd23f", "#f29b12", "#9a5406")
SILVER = Material("#ffffff", "#e9e4f7", "#b3a8d4", "#675a94")
CREAM = Material("#ffffff", "#fff9ee", "#f1e4ee", "#c9b2dc")
GREY = Material("#c6c4d0", "#8f8c9e", "#666376", "#3b3948")
NIGHT = Material("#4b1a8c", "#2f0d63", "#1d0742", "#0e0324")
VIOLET = Material("#b784ff", "#8438e0", "#561aa8", "#2f0b66")
PINK = Material("#ffc2e6", "#ff62b4", "#d62484", "#7d0f4c")
RED = Material("#ff9488", "#f0323c", "#bb1226", "#690818")
ORANGE = Material("#ffc470", "#ff8a1c", "#dc5608", "#822c04")
GREEN = Material("#a8f06a", "#43b81e", "#1f8712", "#0d4d0b")
TEAL = Material("#96f5e4", "#1fc2b4", "#0d8688", "#06484f")
BLUE = Material("#96dcff", "#2e97f2", "#165cc8", "#0c2e78")
BROWN = Material("#e0a868", "#a9692f", "#74401a", "#42210b")


def rgb(color):
    """[r, g, b] of "#rrggbb"."""
    return list(bytes.fromhex(color[1:]))


def from_rgb(channels):
    return "#" + bytes(round(channel) for channel in channels).hex()


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    return from_rgb(a + (b - a) * share for a, b in zip(rgb(first), rgb(second)))


def alpha(color, opacity):
    return f"{color}{round(opacity * 255):02x}"


def deepened(material):
    """The material without its highlight, as a ground for white letters."""
    return material._replace(light=material.base, base=mix(material.base, material.deep, 0.45))

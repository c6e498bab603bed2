"""The portraits that the local server gives its players."""

from itertools import cycle

from kit.figures import emoji
from kit.light import glow, rays, shadow
from kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED, TEAL, VIOLET, WHITE
from kit.svg import linear, rect
from pipeline.registry import Folder

server = Folder("server")


def portrait(w, h, face, material):
    """The face fits the circle that most screens cut out."""
    yield rect(0, 0, w, h, linear(material.base, material.deep))
    yield rays(w / 2, h / 2, w * 0.8, material.light, 12, 0.6), glow(w / 2, h / 2, w / 2, WHITE, 0.5)
    yield shadow(emoji(face, w / 2, h / 2, 98), opacity=0.4)


FACES = "🦊🐼🐯🐨🦁🐸🐵🐧🐶🐱🦄🐻🐷🐰🐲🐺"
GROUNDS = cycle((BLUE, GREEN, VIOLET, PINK, TEAL, ORANGE, RED, GOLD))
for number, (face, material) in enumerate(zip(FACES, GROUNDS), 1):
    server.picture(f"avatar-{number:02}.png", (140, 140), portrait, face, material)

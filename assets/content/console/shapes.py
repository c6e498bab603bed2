"""The shapes that the spin console and the arena console have in common."""

from kit.light import glow
from kit.palette import GOLD, VIOLET, alpha
from kit.surfaces import enamel, gloss, metal
from kit.svg import circle, clip, linear, path, rect

SPIN_SIZE = (204, 94)
SPIN_OUTLINE = "M3 92L32 14Q36 3 49 3H189Q201 3 201 15V92Z"
MOUNT_SIZE = (130, 124)


def spin_face(w, h, material):
    """A SPIN button without its captions. The gloss stays above them, so that white letters read."""
    yield path(SPIN_OUTLINE, GOLD.dark, stroke=GOLD.dark, stroke_width=6)
    yield path(SPIN_OUTLINE, enamel(material._replace(light=material.base)))
    yield clip(path(SPIN_OUTLINE, material.base), rect(0, 0, w, h, linear(alpha(material.deep, 0), material.deep)),
               glow(w / 2 + 14, h + 6, 100, material.light, 0.4, ry=22),
               path(f"M0 0H{w}V24Q{w / 2} 44 0 34Z", gloss(0.7)),
               path(SPIN_OUTLINE, "none", stroke=material.dark, stroke_width=7, opacity=0.7))
    yield path(SPIN_OUTLINE, "none", stroke=metal(), stroke_width=4)


def avatar_mount(w, h, material=VIOLET, rim=GOLD):
    """The panel behind a console's avatar, whose ring is centred at column 59, row 48."""
    shape = f"M-4 {h + 4}V58Q2 56 5 50A54 48 0 0 1 113 50Q116 56 120 58Q{w - 3} 62 {w - 3} 72V{h + 4}Z"
    yield path(shape, rim.dark, stroke=rim.dark, stroke_width=4.5)
    yield path(shape, linear(material.light, (0.3, material.base), material.dark), stroke=metal(rim), stroke_width=3)
    yield circle(59, 51, 50, material.dark, opacity=0.55)

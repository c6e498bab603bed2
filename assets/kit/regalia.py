"""Crowns, wreaths and jewels, placed by their centre."""

from kit.light import sparkle
from kit.palette import BLUE, GOLD, GREEN, RED, SILVER, WHITE
from kit.surfaces import metal, round_button
from kit.svg import circle, line, linear, path, place, radial

# A crown 100 wide: its points, and the outline that runs through them.
_CROWN_POINTS = ((-46, -16), (-24, -25), (0, -33), (24, -25), (46, -16))
CROWN_OUTLINE = "M-35 24L-46-16Q-30 14-24-25Q-12 12 0-33Q12 12 24-25Q30 14 46-16L35 24Z"


def crown(x, y, width):
    edge = {"stroke": GOLD.dark, "stroke_width": 1.6}
    shine = linear(GOLD.deep, (0.22, GOLD.base), (0.38, GOLD.light), (0.6, GOLD.base), GOLD.deep, to=(1, 0))
    pearl = radial(WHITE, SILVER.base, SILVER.deep, centre=(0.4, 0.3), radius=0.7)
    velvet = radial(RED.base, RED.dark, centre=(0.5, 0.2), radius=0.7)
    return place(x, y, path("M-36 14C-46-30 46-30 36 14Z", velvet), path(CROWN_OUTLINE, shine, **edge),
                 line("M-33 15Q0 9 33 15", GOLD.light, 1.2),
                 path("M-38 20Q0 12 38 20L37 32Q0 25-37 32Z", metal(), **edge),
                 (circle(*point, 4.4, pearl, stroke=GOLD.dark, stroke_width=1) for point in _CROWN_POINTS),
                 _jewel(0, 1, 7.5, RED), (_jewel(side, 5, 4.6, BLUE) for side in (-22, 22)),
                 (_jewel(13 * step, 22.3 + step * step / 2, 3.2, GREEN if step % 2 else RED) for step in range(-2, 3)),
                 sparkle(-12, 6, 8), scale=width / 100)


def _jewel(x, y, radius, material):
    return place(x, y, round_button(0, 0, 20, material), scale=radius / 20)


def laurel(x, y, radius, material=GOLD, reach=150):
    """Two branches that rise from below to `reach` degrees round a circle."""
    leaf = path("M0 0Q-12-14 0-32Q12-14 0 0", linear(material.light, material.base, material.deep, to=(1, 0)),
                stroke=material.dark, stroke_width=1)
    branch = [place(0, 0, (place(0, 100, leaf, rotate=turn, scale=1 - angle / 600) for turn in (-50, -112)),
                    rotate=angle) for angle in range(reach, 0, -12)]
    return place(x, y, branch, place(0, 0, branch, scale=(-1, 1)), scale=radius / 100)

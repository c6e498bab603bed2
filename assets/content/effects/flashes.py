"""The halo of a chip that lands on the top bar, and the flash of a big win."""

from kit.light import glow, rays, sparkle
from kit.palette import GOLD, ORANGE, WHITE, alpha
from kit.svg import circle, group, polar, radial
from pipeline.registry import Folder

FIRST_HALO_FRAME, HALO_FRAMES = 20063, 7


def ring_of_light(x, y, radius, thickness):
    """`thickness` is a share of the radius."""
    clear = alpha(GOLD.base, 0)
    return circle(x, y, radius, radial((1 - thickness, clear), (1 - thickness * 0.4, WHITE),
                                       (1 - thickness * 0.2, GOLD.light), (1, clear)))


def halo(w, h, progress):
    radius = 13 + 26 * progress
    yield glow(w / 2, h / 2, radius + 4, WHITE, max(0, 1 - 2.2 * progress))
    yield group(ring_of_light(w / 2, h / 2, radius, 0.7 - 0.5 * progress), opacity=min(1, 1.9 * (1 - progress)))
    if progress > 0.4:
        yield (sparkle(*polar(w / 2, h / 2, radius - 5, angle), 11 - 6 * progress, GOLD.light, 1.4 - progress)
               for angle in range(20, 380, 45))


sheet = Folder("armature/ChipsHalo").sheet("ChipsHalo")
for frame in range(HALO_FRAMES):
    sheet.picture(f"{FIRST_HALO_FRAME + frame}.png", (80, 80), halo, frame / (HALO_FRAMES - 1))


@Folder("images/SlotCommon").picture("chip-boom.png", (600, 600))
def boom(w, h):
    x, y = w / 2, h / 2
    yield glow(x, y, x, ORANGE.base, 0.8)
    yield rays(x, y, x, GOLD.base, 14, width=0.45), rays(x, y, x, WHITE, 28, width=0.14)
    yield group(ring_of_light(x, y, 235, 0.2), opacity=0.5)
    yield glow(x, y, 190, GOLD.light), glow(x, y, 110, WHITE)
    yield (sparkle(*polar(x, y, 150 + index * 47 % 120, index * 20), 10 + index * 7 % 14) for index in range(18))

"""The casino lobby at night, behind both halls."""

from kit.light import bokeh, glow, sparkles, vignette
from kit.palette import BLUE, GOLD, NIGHT, PINK, VIOLET, WHITE, alpha, mix
from kit.surfaces import bulb
from kit.svg import circle, clip, group, line, linear, path, place, polar, polygon, rect
from pipeline.registry import Folder

HORIZON = 590
BAY = 285  # From one column to the next.


def window(seed):
    """An arch with the city behind it, standing on the origin."""
    arch = "M-100 0V-270A100 100 0 0 1 100-270V0Z"
    towers = [(x, 70 + (x * 7 + seed * 53) % 110) for x in range(-100, 100, 29)]
    yield path(arch, linear(NIGHT.dark, (0.45, BLUE.dark), (0.8, VIOLET.deep), PINK.deep))
    yield clip(path(arch, WHITE), place(-100, -370, sparkles(200, 190, 12, (2, 5), WHITE, seed)),
               (rect(x, -height, 26, height, NIGHT.deep) for x, height in towers),
               (rect(x + 4 + 7 * (y % 3), -y, 4, 5, GOLD.base, opacity=0.6)
                for x, height in towers for y in range(14, height - 4, 11) if (x + y * seed) % 7 < 5))
    yield line("M0 0V-370M-100-270H100", alpha(GOLD.dark, 0.6), 3)
    yield path(arch, "none", stroke=linear(GOLD.deep, GOLD.dark), stroke_width=6)
    yield (bulb(*polar(0, -270, 114, angle), 3) for angle in range(-90, 91, 15))


def column():
    brass = linear(GOLD.dark, (0.35, GOLD.deep), (0.45, GOLD.base), GOLD.dark, to=(1, 0))
    yield rect(-19, -HORIZON, 38, HORIZON, linear(NIGHT.deep, (0.4, VIOLET.base), NIGHT.dark, to=(1, 0)))
    yield (rect(-half, y, 2 * half, 11, brass, 4) for half, y in ((27, -8), (23, -20), (23, -392), (28, -404)))
    yield glow(0, -250, 70, GOLD.base, 0.4)
    yield path("M-13-250H13L4-222H-4Z", brass)
    yield bulb(0, -257, 9)


def floor(w, h):
    """Chequered marble in perspective, which mirrors the windows."""
    def corner(across, along):
        depth = 1.28 ** along
        return w / 2 + across * 72 * depth, HORIZON + (depth - 1) * 62

    yield rect(0, HORIZON, w, h - HORIZON, linear(VIOLET.deep, (0.5, NIGHT.base), NIGHT.deep))
    yield group((polygon([corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)], NIGHT.dark)
                 for j in range(7) for i in range(-9, 9) if (i + j) % 2), opacity=0.35)
    yield (glow(BAY * (bay + 0.5), HORIZON + 30, 130, PINK.base, 0.3, ry=110) for bay in range(4))
    yield rect(0, HORIZON - 2, w, 4, GOLD.dark)


def garland(x):
    """A string of lamps that sags from one column to the next."""
    lamps = [(x + BAY * step / 12, 178 + 30 * (1 - (step / 6 - 1) ** 2)) for step in range(1, 12)]
    return [[glow(*lamp, 12, PINK.light, 0.5), circle(*lamp, 2.5, WHITE)] for lamp in lamps]


@Folder("images/GameHall").picture("background.png", (1140, 856))
def lobby(w, h):
    yield rect(0, 0, w, h, linear(NIGHT.deep, (0.3, mix(VIOLET.deep, NIGHT.base, 0.3)), (0.7, NIGHT.base)))
    yield (place(BAY * (bay + 0.5), HORIZON, window(bay + 1)) for bay in range(4))
    yield floor(w, h)
    yield (place(BAY * bay, HORIZON, column()) for bay in range(5))
    yield (garland(BAY * bay) for bay in range(4))
    yield rect(0, 0, w, h, NIGHT.base, opacity=0.3)  # Holds the room back behind the tiles.
    yield bokeh(w, h, 26, PINK.base, opacity=0.09)
    yield vignette(w, h, NIGHT.dark, 0.7)

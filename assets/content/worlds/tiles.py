"""The machines' tiles in the two halls: a ground, a figure that shifts over it, and a title."""

from content.worlds.catalogue import CAVERN, CLASSIC, JUNGLE, SKY
from content.worlds.teasers import TEASERS
from content.worlds.world import logo
from kit.lettering import caption
from kit.light import vignette
from kit.palette import INK, PINK, WHITE
from kit.surfaces import framed, inset, ribbon
from kit.svg import clip, place
from pipeline.registry import Folder

hall = Folder("images/GameHall")

GROUND_SIZE = (263, 305)
RADIUS = 18


def card(w, h, *scenery):
    """Scenery in a gold rim."""
    return framed(0, 0, w, h, INK, RADIUS, rim_width=4), clip(inset(0, 0, w, h, 4.8, WHITE, RADIUS), scenery)


def ground(w, h, poster):
    """The card runs on below the picture, where the tile's plate closes it."""
    return card(w, h + RADIUS, poster(w, h), vignette(w, h, INK, 0.4))


def figure(w, h, mascot, x):
    return place(x, h, mascot())


def title(w, h, world):
    return logo(world, w / 2, h / 2)


def teaser_figure(w, h, mascot):
    yield figure(w, h, mascot, w / 2), ribbon(w / 2, 28, w - 6, 42, PINK)
    yield caption("COMING SOON", w / 2, 28, 24, PINK.dark, max_width=w - 80)


# The wider figures overhang their tile on the left.
for world, width, middle in ((CLASSIC, 290, 164), (SKY, 250, 125), (JUNGLE, 276, 148), (CAVERN, 250, 125)):
    stem = world.theme.prefix.replace("-", "-icon-")
    hall.picture(f"{stem}-bg.png", GROUND_SIZE, ground, world.poster)
    hall.picture(f"{stem}-fg.png", (width, 230), figure, world.mascot, middle)
    hall.picture(f"{stem}-title.png", (250, 90), title, world)

for number, (scenery, hero) in TEASERS.items():
    hall.picture(f"slot-icon-{number:02}-bg.png", GROUND_SIZE, ground, scenery)
    hall.picture(f"slot-icon-{number:02}-fg.png", (250, 280), teaser_figure, hero)

"""The seven-day login award."""

from kit import dialog
from kit.figures import chip
from kit.layout import AMOUNT_FONT, bitmap_label, image, label, layout, sprite
from kit.lettering import DISPLAY, text
from kit.light import glow, rays
from kit.palette import BLUE, GOLD, GREY, NIGHT, ORANGE, SILVER, VIOLET, WHITE, alpha
from kit.prizes import hoard
from kit.surfaces import framed, gloss, inset
from kit.svg import clip, linear, rect
from pipeline.registry import Folder

hall = Folder("images/GameHall")

SIZE = (800, 500)
CELL_SIZE = (170, 150)
CELLS = [((column - (count - 1) / 2) * 188, y) for count, y in ((4, 98), (3, -66)) for column in range(count)]


@hall.picture("daily-bonus-panel.png", SIZE)
def panel(w, h):
    yield dialog.backdrop(w, h, rays(w / 2, h - 58, 520, VIOLET.light, 24, 0.4),
                          glow(w / 2, h - 58, 220, GOLD.base, 0.35, ry=70),
                          hoard(chip, 96, h - 52, 170), hoard(chip, w - 96, h - 52, 170))
    yield text("A gift for every day you visit!", w / 2, 57, 22, GOLD.light)


def cell(w, h, material, rim, lit=True):
    yield framed(0, 0, w, h, linear(material.base, material.deep), 16, rim)
    yield clip(inset(0, 0, w, h, 4, WHITE, 16),
               lit and [rays(w / 2, 66, 110, material.light, 14, 0.7), glow(w / 2, 66, 56, WHITE, 0.55)],
               rect(0, 0, w, 32, material.dark), rect(0, 0, w, 17, gloss(0.3)),
               rect(0, 96, w, h, alpha(material.dark, 0.8)))
    yield lit and text("CHIPS", w / 2, h - 15, 14, material.light, DISPLAY)


hall.picture("daily-bonus-bg.png", CELL_SIZE, cell, BLUE, GOLD)
hall.picture("daily-bonus-bg-last.png", CELL_SIZE, cell, ORANGE, GOLD)
hall.picture("daily-bonus-bg2.png", CELL_SIZE, cell, GREY._replace(base=GREY.deep, deep=GREY.dark, dark=NIGHT.deep),
             SILVER, False)
for day in range(1, len(CELLS) + 1):
    hall.picture(f"daily-bonus-{day}.png", (130, 76),
                 lambda w, h, richness: hoard(chip, w / 2, h / 2, 170 - 11 * richness, richness), day)


def day_nodes(day, x, y):
    """The amount stands high enough for the stamp of a received day to pass under it."""
    yield image(f"day_{day}_bg", (x, y), "daily-bonus-bg-last.png" if day == len(CELLS) else "daily-bonus-bg.png",
                size=CELL_SIZE)
    yield label(f"day_{day}_caption", (x, y + 57), f"DAY {day}", 20)
    yield sprite(f"day_{day}_bonus", (x, y + 11), f"daily-bonus-{day}.png")
    yield bitmap_label(f"day_{day}_bonus_count", (x, y - 36), "-", AMOUNT_FONT, maxWidth=146)


@hall.layout("DailyBonusNode.csb")
def daily_bonus():
    return layout(sprite("bg", (0, 0), "daily-bonus-panel.png"), dialog.title("DAILY BONUS", SIZE),
                  *(day_nodes(day, x, y) for day, (x, y) in enumerate(CELLS, 1)),
                  dialog.main_button("collectBtn", (0, -193), "COLLECT"), dialog.close_button(SIZE))

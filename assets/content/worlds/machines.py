"""Each machine's backdrop, reel frame and sheet of symbols."""

from content.worlds.catalogue import WORLDS
from content.worlds.world import BACKDROP_SIZE, FRAME_BORDER, SYMBOL_SIZE
from kit.svg import place
from pipeline.registry import Folder
from pipeline.rules import RULES


def reel_frame(w, h, world):
    margin = world.theme.reel_margin_left
    return world.frame(w, h, (margin, h - FRAME_BORDER - RULES.machine_height, w - 2 * margin, RULES.machine_height))


def centred(w, h, symbol):
    return place(w / 2, h / 2, symbol())


def declare(world):
    folder, theme = Folder(world.folder), world.theme
    frame_height = RULES.machine_height + 2 * (FRAME_BORDER + theme.frame_offset_y)
    folder.picture(f"{theme.prefix}-bg.png", BACKDROP_SIZE, world.backdrop)
    folder.picture(f"{theme.prefix}-table.png", (theme.width, frame_height), reel_frame, world)
    sheet = folder.sheet(f"{theme.prefix}-symbols")
    numbered = {f"{index + 1:02}": world.symbols[index] for index in range(len(theme.pays))}
    for name, symbol in (numbered | world.specials).items():
        sheet.picture(f"{theme.prefix}-{name}.png", (SYMBOL_SIZE, SYMBOL_SIZE), centred, symbol)


for each in WORLDS:
    declare(each)

"""Chips and coins, in the sizes that bars and cards show them."""

from kit.figures import chip, coin
from pipeline.registry import Folder

common = Folder("images/Common")


def token(w, h, figure, margin):
    return figure(w / 2, h / 2, w / 2 - margin)


for name, size, figure, margin in (("silver-big", 60, chip, 2), ("silver-mid", 34, chip, 1),
                                   ("silver-mini", 28, chip, 1), ("gold-big", 60, coin, 2), ("gold-mini", 28, coin, 1)):
    common.picture(f"{name}.png", (size, size), token, figure, margin)

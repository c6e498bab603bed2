"""Chips and coins, in the sizes that bars and cards show them."""

from kit.figures import chip, coin
from pipeline.registry import Folder

common = Folder("images/Common")


def token(w, h, figure, margin):
    return figure(w / 2, h / 2, w / 2 - margin)


for metal, figure in (("silver", chip), ("gold", coin)):
    for name, size, margin in (("big", 60, 2), ("mid", 34, 1), ("mini", 28, 1)):
        common.picture(f"{metal}-{name}.png", (size, size), token, figure, margin)

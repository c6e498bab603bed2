"""Every font of the game."""

from pathlib import Path
from string import ascii_uppercase, digits

from content.fonts.bitmap import BitmapFont
from kit.layout import AMOUNT_FONT, FIGURES_FONT, LABEL_FONT, RIBBON_FONT, TITLE_FONT
from kit.lettering import LABEL, SCRIPT, font_file
from kit.palette import BLUE, GOLD, GREEN, NIGHT, PINK, RED, SILVER, WHITE, Material
from pipeline.registry import Folder

fonts = Folder("fonts")

fonts.file(LABEL_FONT, lambda: Path(font_file(LABEL.pattern)).read_bytes())


def pale(material):
    """A tint of the material that stands out on dark grounds."""
    return Material(WHITE, WHITE, material.light, material.base)


def countdown(material):
    bright = Material(WHITE, material.light, material.base, material.deep)
    return BitmapFont(digits, 84, bright, material.dark, 0.05, fit=("0", 50), drop=7)


CAPITALS = ascii_uppercase + " "
FIGURES = digits + ",%+-"
BITMAP_FONTS = {
    TITLE_FONT: BitmapFont(CAPITALS + FIGURES + "!?.:'", 52, fit=("NETWORK ERROR", 420), solid_space=True),
    RIBBON_FONT: BitmapFont(CAPITALS + digits + "!?-&", 46, outline=PINK.dark),
    AMOUNT_FONT: BitmapFont(FIGURES, 34, edge=None),
    FIGURES_FONT: BitmapFont(FIGURES, 27, pale(SILVER), edge=None),
    "loading-export.fnt": BitmapFont("Loading.", 56, pale(GOLD), face=SCRIPT, outline_share=0.06, edge=None),
    "bmfont-win-label-export.fnt": BitmapFont(CAPITALS + "x2!", 110, fit=("MEGA WIN!", 620)),
    "bmfont-win-num-export.fnt": BitmapFont(digits, 90, fit=("0", 60)),
    "times-num-export.fnt": BitmapFont(digits + "x ", 72, pale(BLUE), NIGHT.dark, outline_share=0.11, fit=("0", 44)),
    "N-G-export.fnt": countdown(GREEN),
    "N-Y-export.fnt": countdown(GOLD._replace(deep=GOLD.base)),
    "N-R-export.fnt": countdown(RED),
    "N-P-export.fnt": BitmapFont(digits, 52, pale(PINK), outline_share=0.09, edge=PINK.base, fit=("0", 30)),
    "N-01-export.fnt": BitmapFont(digits + "-", 30, pale(BLUE), NIGHT.dark, edge=None, fit=("0", 20)),
    "N-02-export.fnt": BitmapFont(digits + "+", 30, GOLD._replace(deep=GOLD.base), RED.dark, edge=None, fit=("0", 20)),
}

for name, font in BITMAP_FONTS.items():
    page = name.replace(".fnt", ".png")
    fonts.files([name, page], font.files, page)

"""The store: a tab of chip packages that the server lists, and a tab of the coin packages in the rules."""

from kit import dialog
from kit.figures import chip, coin
from kit.layout import AMOUNT_FONT, FIGURES_FONT, bitmap_label, button, layout, node, sprite
from kit.lettering import DISPLAY, caption, text
from kit.light import glow
from kit.palette import BLUE, GOLD, PINK, RED, VIOLET, alpha
from kit.prizes import hoard
from kit.surfaces import button as button_face, gloss
from kit.svg import linear, rect
from pipeline.registry import Folder
from pipeline.rules import RULES

common = Folder("images/Common")

SIZE = (680, 520)
ROW_SIZE = (628, 64)
ROW_YS = [152 - 70 * row for row in range(6)]
HOARD_X, ORIGIN_X, BONUS_X, FINAL_X, BUY_X = -268, -166, -50, 80, 236
TAB_REST_X = -325


@common.picture("store-bg.png", SIZE)
def panel(w, h):
    yield dialog.backdrop(w, h)
    yield dialog.well(18, 48, w - 36, h - 66)
    for words, x in (("AMOUNT", ORIGIN_X), ("BONUS", BONUS_X), ("YOU GET", FINAL_X), ("PRICE", BUY_X)):
        yield text(words, w / 2 + x, 64, 17, GOLD.light, DISPLAY)


def row(w, h, token, richness):
    material = PINK if richness == len(ROW_YS) else VIOLET
    yield rect(1, 1, w - 2, h - 2, linear(material.base, material.deep), 12, stroke=alpha(material.light, 0.7))
    yield rect(3, 3, w - 6, h / 2 - 3, gloss(0.2), 10)
    yield glow(w / 2 + HOARD_X, h / 2, 46, GOLD.light, 0.75, ry=31)
    yield hoard(token, w / 2 + HOARD_X, h / 2, 136 - 10 * richness, richness)
    yield button_face(w / 2 + BONUS_X - 40, 14, 80, 36, RED, 18, rim_width=1.5, shine=0.35)
    yield rect(w / 2 + FINAL_X - 68, 10, 144, h - 20, alpha(material.dark, 0.7), 12)
    for sign, x in (("+", BONUS_X - 51), ("=", BONUS_X + 51)):
        yield text(sign, w / 2 + x, h / 2 - 1, 26, GOLD.light, DISPLAY)


def tab_face(w, h, material):
    return button_face(0, 0, w, h, material, 20)


def tab_icon(w, h, token, words, material):
    yield hoard(token, w / 2, 30, 104, 3)
    yield caption(words, w / 2, 65, 20, material.dark)


for tab, token, material in (("chip", chip, BLUE), ("coin", coin, PINK)):
    common.picture(f"store-tab-{tab}.png", (120, 88), tab_face, material)
    common.picture(f"store-icon-{tab}.png", (84, 80), tab_icon, token, f"{tab}s".upper(), material)
    for number in range(1, len(ROW_YS) + 1):
        common.picture(f"store-{tab}-{number}.png", ROW_SIZE, row, token, number)


def handle(tab, y, small_icon):
    return node(f"tab_{tab}_panel", (TAB_REST_X, y), button(f"tab_{tab}", (0, 0), f"store-tab-{tab}.png"),
                sprite(f"tab_{tab}_icon", (-8, 0), f"store-icon-{tab}.png", visible=False),
                sprite(f"tab_{tab}_mini_icon", (-36, 0), small_icon))


def amounts(prefix, y, origin, bonus, final):
    yield bitmap_label(f"{prefix}_origin", (ORIGIN_X, y), origin, FIGURES_FONT, maxWidth=108)
    yield bitmap_label(f"{prefix}_bonus", (BONUS_X, y), bonus, FIGURES_FONT, maxWidth=64)
    yield bitmap_label(f"{prefix}_final", (FINAL_X + 4, y), final, AMOUNT_FONT, maxWidth=132)


def chip_row(number, y):
    yield sprite(f"p{number}_row", (0, y), f"store-chip-{number}.png")
    yield from amounts(f"p{number}", y, "-", "-", "-")
    yield dialog.text_button(f"p{number}_buy", (BUY_X, y), None, (140, 54))
    yield sprite(f"p{number}_buy_icon", (BUY_X - 46, y), "gold-mini.png")
    yield bitmap_label(f"p{number}_buy_label", (BUY_X + 16, y), "-", FIGURES_FONT, maxWidth=88)


def coin_row(number, y):
    package = RULES.coin_packages[number - 1]
    yield sprite(f"p{number}_coin_row", (0, y), f"store-coin-{number}.png")
    yield from amounts(f"p{number}_coin", y, f"{package.base_coins:,}", f"{package.bonus_percent}%",
                       f"{package.coins:,}")
    yield dialog.text_button(f"p{number}_coin_buy", (BUY_X, y), "BUY", (140, 54), font_size=26)


def tab_panel(name, make_row):
    """Hidden at first, so that whichever tab is selected first sets the title and slides its handle out."""
    return node(name, (0, 0), *(make_row(number, y) for number, y in enumerate(ROW_YS, 1)), visible=False)


@common.layout("StoreDialogNode.csb")
def store():
    return layout(handle("chip", 30, "silver-mid.png"), handle("coin", 125, "gold-mid.png"),
                  sprite("bg", (0, 0), "store-bg.png"), tab_panel("chip_panel", chip_row),
                  tab_panel("coin_panel", coin_row), dialog.title("STORE", SIZE, "COIN STORE"),
                  dialog.close_button(SIZE))

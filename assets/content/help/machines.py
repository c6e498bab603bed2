"""Each machine's introduction and its page of payouts. They promise only what the rules pay."""

import math

from content.help.page import PAGE_SIZE, card, cells, page
from content.help.pay_lines import route
from content.worlds.catalogue import WORLDS
from content.worlds.world import SYMBOL_SIZE, plaque
from kit.gifts import gift
from kit.lettering import DISPLAY, caption, lettering, paragraph, text
from kit.light import glow
from kit.palette import BLUE, GOLD, ORANGE, PINK, VIOLET, WHITE
from kit.relief import cutout
from kit.svg import circle, place
from pipeline.registry import Folder
from pipeline.rules import RULES

CARDS_IN_A_ROW = 4
SAMPLE_LINE = RULES.pay_lines[3]


def badge(material, upper, lower):
    return [plaque(material), lettering(upper, 0, -20, 54, max_width=108), caption(lower, 0, 28, 44, max_width=108)]


def features(world):
    """Yields picture, name and explanation. A bonus without a symbol of its own comes by surprise."""
    bonuses, scatter, bonus = RULES.bonuses, world.specials.get("scatter"), world.specials.get("bonus")
    enough = f"{bonuses.symbols} or more"
    yield (route(-66, -45, 132, 90, SAMPLE_LINE), f"{world.theme.line_count} LINES",
           f"{RULES.shortest_paying_run} or more alike in a row pay on an active line, starting from the left reel.")
    yield world.specials["wild"](), "WILD", "Stands in for any paying symbol. A line of wilds alone does not pay."
    yield (scatter() if scatter else badge(BLUE, "FREE", "SPINS"), "FREE SPINS",
           f"{enough} scatters anywhere give {bonuses.free_spins} free spins." if scatter else
           f"A lucky spin surprises you with {bonuses.free_spins} free spins.")
    yield (bonus() if bonus else cutout(gift(0, 0, 130, PINK)), "PICK A BOX",
           (f"{enough} bonus symbols anywhere let" if bonus else "A lucky spin lets") +
           " you pick a box. It holds free spins or a boost.")
    yield (badge(ORANGE, "×2", "WIN"), "DOUBLE WIN",
           f"A surprise boost: your next {bonuses.double_win_spins} spins pay double.")
    yield (badge(VIOLET, "×2", "XP"), "DOUBLE XP",
           f"A surprise boost: twice the XP for your next {bonuses.double_xp_spins} spins.")


def introduction(w, h, world):
    yield page(f"{world.theme.title}: {world.motto}",
               "One bonus runs at a time. Free spins are free up to the bet that won them.", world)
    for (x, y, width, height), (picture, name, words) in zip(cells(2, 2, 2), features(world)):
        yield card(x, y, width, height), place(x + 56, y + height / 2, picture, scale=0.66)
        yield text(name, x + 114, y + 22, 23, GOLD.base, DISPLAY, "start")
        yield paragraph(words, x + 114, y + 68, 19, width - 124, anchor="start")


def payout(x, y, w, h, symbol, pays):
    size = min(w * 0.53, h)
    yield card(x, y, w, h), glow(x + size / 2 + 2, y + h / 2, size / 2, VIOLET.base, 0.5)
    yield place(x + size / 2 + 2, y + h / 2, symbol(), scale=size / SYMBOL_SIZE)
    for step, multiple in enumerate(pays):
        row = y + h / 2 + (1 - step) * h * 0.26
        color = GOLD.base if multiple == max(pays) else WHITE
        yield circle(x + size + 14, row, w * 0.058, VIOLET.base)
        yield text(str(RULES.shortest_paying_run + step), x + size + 14, row, w * 0.09, WHITE, DISPLAY)
        yield text(str(multiple), x + w - 10, row, w * 0.135, color, DISPLAY, "end")


def payouts(w, h, world):
    ranked = sorted(zip(world.symbols, world.theme.pays), key=lambda entry: entry[1])[::-1]
    rows = math.ceil(len(ranked) / CARDS_IN_A_ROW)
    idle = " and ".join(name for name in world.specials if name != "wild")
    yield page("Payouts for 3, 4 and 5 in a Row", "Runs pay these multiples of the line bet." +
               (idle and f" {idle.capitalize()} symbols pay nothing on lines."), world)
    yield (payout(*box, *entry) for box, entry in zip(cells(*(len(ranked[row::rows]) for row in range(rows))), ranked))


for each in WORLDS:
    Folder(each.folder).picture(f"{each.theme.prefix}-paytable-01.png", PAGE_SIZE, introduction, each)
    Folder(each.folder).picture(f"{each.theme.prefix}-paytable-02.png", PAGE_SIZE, payouts, each)

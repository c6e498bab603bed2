"""The two help dialogs, which differ only in their pages."""

from content.help.page import HEIGHT, PAGE_SIZE, WIDTH
from kit import dialog
from kit.layout import image, layout, node, sprite
from pipeline.registry import Folder

slots, arena = Folder("images/SlotCommon"), Folder("images/ArenaSlotCommon")

SIZE = (920, 540)
PAGE_BOTTOM, DOTS_Y = -224, -244

# Each page's name and its picture until the game loads that of the machine.
INTRODUCTION = {"intro": "slot-01-paytable-01.png"}
ARENA_RULES = {f"rule{number}": f"arenaslot-rule-{number}.png" for number in (1, 2, 3)}
PAY_TABLE = {"symbols": "slot-01-paytable-02.png", "lines": "slot-paytable-line-10.png"}


def help_dialog(title, pictures):
    pages = (node(f"{name}Panel", (0, 0), image(f"{name}PanelContent", (WIDTH / 2, HEIGHT / 2), picture),
                  kind="panel", size=PAGE_SIZE) for name, picture in pictures.items())
    return layout(sprite("bg", (0, 0), "help-bg.png"), dialog.title(title, SIZE),
                  node("pageView", (-WIDTH / 2, PAGE_BOTTOM), pages, kind="pageView", size=PAGE_SIZE),
                  dialog.page_dots([f"{name}PanelDot" for name in pictures], DOTS_Y),
                  dialog.page_arrows(WIDTH / 2 + 30), dialog.close_button(SIZE))


slots.picture("help-bg.png", SIZE, dialog.backdrop)
slots.layout("PayTableNode.csb", help_dialog, "PAY TABLE", INTRODUCTION | PAY_TABLE)
arena.layout("ArenaPayTableNode.csb", help_dialog, "HOW TO PLAY", ARENA_RULES | PAY_TABLE)

"""The two help dialogs, which differ only in their pages."""

from content.help.page import HEIGHT, PAGE_SIZE, WIDTH
from kit import dialog
from kit.layout import layout, node, sprite
from pipeline.registry import Folder

slots, arena = Folder("images/SlotCommon"), Folder("images/ArenaSlotCommon")

SIZE = (920, 540)
PAGE_BOTTOM, DOTS_Y = -224, -244

PAY_TABLE = ["symbols", "lines"]


def help_dialog(title, names):
    """The pages are empty until the game loads the pictures of the machine."""
    pages = (node(f"{name}Panel", (0, 0), node(f"{name}PanelContent", (WIDTH / 2, HEIGHT / 2), kind="image"),
                  kind="panel", size=PAGE_SIZE) for name in names)
    return layout(sprite("bg", (0, 0), "help-bg.png"), dialog.title(title, SIZE),
                  node("pageView", (-WIDTH / 2, PAGE_BOTTOM), pages, kind="pageView", size=PAGE_SIZE),
                  dialog.page_dots([f"{name}PanelDot" for name in names], DOTS_Y),
                  dialog.page_arrows(WIDTH / 2 + 30), dialog.close_button(SIZE))


slots.picture("help-bg.png", SIZE, dialog.backdrop)
slots.layout("PayTableNode.csb", help_dialog, "PAY TABLE", ["intro", *PAY_TABLE])
arena.layout("ArenaPayTableNode.csb", help_dialog, "HOW TO PLAY", ["rule1", "rule2", "rule3", *PAY_TABLE])

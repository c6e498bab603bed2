"""The dialog in which a player types a new name."""

from kit import dialog
from kit.layout import LABEL_FONT, layout, node, sprite
from kit.palette import GREY, INK, rgb
from kit.surfaces import pill
from pipeline.registry import Folder

common = Folder("images/Common")

SIZE = (520, 240)
FIELD_Y = 26
LONGEST_NAME = 12  # The local server refuses longer ones.


@common.picture("rename-bg.png", SIZE)
def panel(w, h):
    yield dialog.backdrop(w, h)
    yield pill(36, h / 2 - FIELD_Y - 33, w - 72, 66, radius=18, rim_width=3)


@common.layout("RenameDialogNode.csb")
def rename():
    field = node("renameText", (0, FIELD_Y), kind="textField", size=(410, 56), placeholder="Enter a new name",
                 font=LABEL_FONT, fontSize=32, textColor=rgb(INK), placeholderColor=rgb(GREY.base),
                 maxLength=LONGEST_NAME)
    return layout(sprite("bg", (0, 0), "rename-bg.png"), dialog.title("RENAME", SIZE), field,
                  dialog.text_button("renameBtn", (-112, -62), "OK", (190, 54), font_size=30),
                  dialog.text_button("cancelBtn", (112, -62), "CANCEL", (190, 54), "off-btn.png", font_size=30),
                  dialog.close_button(SIZE))

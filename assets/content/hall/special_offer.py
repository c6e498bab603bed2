"""The timed offer of coins."""

from kit import dialog
from kit.figures import coin, emoji
from kit.layout import label, layout, sprite
from kit.lettering import DISPLAY, SCRIPT, lettering, text
from kit.light import glow, rays, shadow, sparkles
from kit.palette import GOLD, INK, PINK, RED, WHITE
from kit.prizes import hoard
from kit.svg import place
from pipeline.registry import Folder

hall = Folder("images/GameHall")

SIZE = (640, 440)
TERMS_X = 146  # The middle of the column with amount, price and button.
TIMER = (-150, -164)


@hall.picture("special-offer-bg.png", SIZE)
def panel(w, h):
    x, timer_x, timer_y = w / 2 + TERMS_X, w / 2 + TIMER[0], h / 2 - TIMER[1]
    flying = (coin(*spot, tilt=0.7, rotate=turn) for *spot, turn in
              ((62, 150, 24, -35), (130, 96, 18, 20), (262, 112, 25, 35), (290, 190, 15, -20)))
    yield dialog.backdrop(w, h, glow(170, 210, 300, PINK.base, 0.8), rays(170, 210, 330, GOLD.light, 18, 0.55),
                          glow(170, 210, 150, GOLD.light, 0.9), hoard(coin, 170, 232, 276), shadow(flying),
                          place(20, 70, sparkles(290, 250, 9, (6, 15), WHITE, seed=4)))
    yield dialog.well(x - 142, 66, 284, 254)
    yield lettering("Coin Bonanza", x, 102, 42, face=SCRIPT, edge=None)
    yield text("COINS", x, 214, 26, GOLD.light, DISPLAY)
    yield dialog.divider(x, 240, 240)
    yield text("for only", x, 257, 19, PINK.light)
    yield dialog.well(timer_x - 128, timer_y - 31, 256, 62, RED, 31)
    yield emoji("⏰", timer_x - 92, timer_y - 1, 44)
    yield text("OFFER ENDS IN", timer_x + 22, timer_y - 17, 14, PINK.light, DISPLAY)


@hall.layout("SpecialOfferNode.csb")
def special_offer():
    return layout(sprite("bg", (0, 0), "special-offer-bg.png"), dialog.title("SPECIAL OFFER", SIZE),
                  label("coinCount", (TERMS_X, 56), "0", 72, GOLD.base, INK, maxWidth=250),
                  label("realMoneyCount", (TERMS_X, -71), "-", 40, WHITE, INK, maxWidth=250),
                  label("countDown", (TIMER[0] + 22, TIMER[1] - 8), "00:00:00", 30, maxWidth=170),
                  dialog.main_button("buyBtn", (TERMS_X, -160), "BUY NOW"), dialog.close_button(SIZE))

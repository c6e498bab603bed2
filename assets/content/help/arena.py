"""The three pages that explain a round at an arena table, as the local server plays it."""

from content.console.shapes import SPIN_SIZE, spin_face
from content.help.page import PAGE_SIZE, card, cells, page
from kit.figures import chip, emoji, stack
from kit.icons import Solid, icon
from kit.lettering import DISPLAY, caption, lettering, paragraph, text
from kit.light import glow, rays, shadow
from kit.palette import BLUE, BROWN, GOLD, GREEN, NIGHT, ORANGE, PINK, RED, SILVER, TEAL, VIOLET, WHITE
from kit.prizes import hoard, sevens, trophy
from kit.surfaces import button, framed, round_button
from kit.svg import circle, place, radial
from pipeline.registry import Folder

arena = Folder("images/ArenaSlotCommon")

COUNTDOWN_SECONDS = 12
ARROW = Solid("M-11-3.5H1V-9L11 0L1 9V3.5H-11Z")
BANKER, YOU = ("🦁", ORANGE), ("🦊", BLUE)


def player(x, y, who, radius=36):
    glyph, material = who
    yield who is BANKER and glow(x, y, radius * 2, GOLD.base, 0.8)
    yield shadow(round_button(x, y, radius, material, GOLD if who is BANKER else SILVER))
    yield emoji(glyph, x, y + 1, radius * 1.4)
    yield who is BANKER and shadow(emoji("👑", x, y - radius * 1.1, radius * 1.1))


def step(box, name, words, *picture):
    """A tall card. Its picture is drawn round the origin."""
    x, y, w, h = box
    yield card(*box), glow(x + w / 2, y + 108, 110, VIOLET.base, 0.6), place(x + w / 2, y + 108, picture)
    yield text(name, x + w / 2, y + 226, 25, GOLD.base, DISPLAY), paragraph(words, x + w / 2, y + 284, 20, w - 28)


@arena.picture("arenaslot-rule-1.png", PAGE_SIZE)
def table(w, h):
    yield page("Five Seats, One Banker", "House players fill the empty seats, and give way when people arrive.")
    yield shadow(framed(50, 128, 400, 226, BROWN.deep, 113))
    yield framed(66, 144, 368, 194, radial(GREEN.deep, GREEN.dark, radius=0.6), 97, rim_width=2)
    yield hoard(chip, 250, 252, 130)
    yield player(250, 140, BANKER, 42), button(196, 176, 108, 28, RED), caption("BANKER", 250, 190, 18, RED.dark)
    yield (player(*seat) for seat in ((66, 208, ("🐼", TEAL)), (434, 208, ("🐸", PINK)), (152, 342, YOU),
                                      (348, 342, ("🐰", VIOLET))))
    rules = (("TAKE A SEAT", "Up to five players spin together at one table."),
             ("MEET THE BANKER", "Each round, one player is picked at random."),
             ("BEAT THE BANKER", "Everyone else plays against the banker's spin."))
    for (_, y, _, height), (name, words) in zip(cells(1, 1, 1), rules):
        yield card(496, y, 288, height), text(name, 640, y + 26, 24, GOLD.base, DISPLAY)
        yield paragraph(words, 640, y + 69, 20, 264)


@arena.picture("arenaslot-rule-2.png", PAGE_SIZE)
def spin(w, h):
    bet, countdown, win = cells(3)
    yield page("Everybody Spins", "There are no free spins, boosts or bonus games at an arena table.")
    yield step(bet, "ONE BET FOR ALL", "Every player pays the table's fixed bet, with all lines active.",
               (stack(chip, x, y, 30, 6, material=material)
                for x, y, material in ((-68, 26, BLUE), (68, 26, PINK), (0, 50, VIOLET))))
    yield step(countdown, "BEAT THE CLOCK", f"Spin within {COUNTDOWN_SECONDS} seconds, or the table spins for you.",
               round_button(0, -26, 64, NIGHT), lettering(str(COUNTDOWN_SECONDS), 0, -26, 58, GREEN),
               circle(0, -26, 52, "none", stroke=GREEN.base, stroke_width=9, stroke_dasharray="160 82"),
               place(-61, 34, spin_face(*SPIN_SIZE, GREEN), caption("SPIN", 114, 50, 54, GREEN.dark), scale=0.6))
    yield step(win, "TAKE YOUR WIN", "Your lines pay as usual. Then the wins are compared.",
               rays(0, 0, 106, GOLD.base), shadow(sevens(0, -22, 200)), hoard(chip, 0, 56, 110))


@arena.picture("arenaslot-rule-3.png", PAGE_SIZE)
def settlement(w, h):
    def duel(win, banker_win=300):
        is_ahead = win > banker_win
        color = GREEN if is_ahead else RED
        yield player(-66, -24, YOU), player(66, -24, BANKER)
        yield place(0, -24, icon(ARROW, 0, 0, 19, color.base), scale=(-1 if is_ahead else 1, 1))
        yield (text(f"wins {chips}", x, 32, 20, WHITE) for x, chips in ((-66, win), (66, banker_win)))
        yield chip(-56, 74, 17), lettering(f"{win - banker_win:+}", 18, 74, 42, color)

    ahead, behind, season = cells(3)
    yield page("Settle with the Banker", "Equal wins are a draw. Nobody pays more chips than they hold.")
    yield step(ahead, "YOU WIN MORE", "The banker pays you the difference.", duel(500))
    yield step(behind, "YOU WIN LESS", "You pay the difference to the banker.", duel(200))
    yield step(season, "WEEKLY SEASONS", "Every chip you win is a point. Your rank earns chips and coins.",
               rays(0, 0, 106, GOLD.base), shadow(trophy(0, 0, 160)))

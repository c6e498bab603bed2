"""The loading and login screens."""

from kit.figures import chip, coin, star
from kit.lettering import DISPLAY, SCRIPT, caption, lettering, text
from kit.light import aura, bokeh, glow, rays, shadow, sparkle, sparkles, vignette
from kit.palette import BLUE, GOLD, GREEN, NIGHT, PINK, VIOLET, WHITE, alpha
from kit.prizes import hoard, sevens
from kit.surfaces import button, metal, ribbon
from kit.svg import blur, linear, path, place, rect
from pipeline.registry import Folder

login = Folder("images/LoginScene")

# Tumbling round the logo: the token, x, y, radius, turn, and how far out of focus it is.
TUMBLING = ((chip, 96, 236, 50, -30, 0), (coin, 206, 170, 24, 25, 1.5), (coin, 150, 410, 36, 35, 0),
            (chip, 40, 500, 26, 20, 2.5), (chip, 226, 500, 18, -40, 2), (coin, 1040, 220, 46, 30, 0),
            (chip, 930, 168, 22, -25, 1.5), (chip, 990, 400, 42, 35, 0), (coin, 1104, 470, 24, -30, 2.5),
            (coin, 916, 505, 17, 40, 2))


@login.picture("loading-bg.png", (1140, 856))
def backdrop(w, h):
    yield rect(0, 0, w, h, linear(NIGHT.base, (0.35, VIOLET.deep), (0.7, NIGHT.base), NIGHT.dark))
    yield glow(w / 2, 330, 620, VIOLET.base, 0.9, ry=360)
    yield rays(w / 2, 330, 640, VIOLET.light, 24, 0.35)
    yield glow(w / 2, 330, 380, PINK.base, 0.6, ry=230)
    yield bokeh(w, 560, 30, PINK.light, opacity=0.1, seed=3)
    yield sparkles(w, h, 130, (1.5, 4), WHITE, seed=5)
    yield sparkles(w, 540, 22, (6, 14), seed=8)
    yield rect(0, 500, w, h - 500, linear(alpha(NIGHT.deep, 0), (0.4, alpha(NIGHT.deep, 0.8)), NIGHT.dark))
    yield vignette(w, h, NIGHT.dark, 0.6)
    for token, x, y, radius, turn, softness in TUMBLING:
        figure = token(x, y, radius, tilt=0.72, rotate=turn)
        yield blur(softness, figure, opacity=0.8) if softness else shadow(figure, dy=6, spread=5)


@login.picture("loading-01.png", (640, 320))
def logo(w, h):
    yield glow(w / 2, 120, 260, GOLD.base, 0.6, ry=120)
    yield hoard(chip, 140, 128, 170), hoard(coin, w - 140, 128, 170)
    yield shadow(star(w / 2 - 66, 46, 24), star(w / 2 + 66, 46, 24), star(w / 2, 42, 37), sevens(w / 2, 113, 226))
    yield shadow(ribbon(w / 2, 284, 320, 42, PINK))
    yield caption("CASINO SLOTS", w / 2, 284, 26, PINK.dark, depth=1)
    yield aura(lettering("LumoraStar", w / 2, 201, 124, face=SCRIPT, outline_width=11, depth=7, max_width=580),
               color=GOLD.base, spread=3)
    yield sparkle(66, 168, 20), sparkle(w - 52, 196, 16), sparkle(w / 2 + 14, 20, 14)


def login_button(w, h, words, material):
    yield shadow(button(4, 2, w - 8, h - 10, material, 30, rim_width=4), dy=3, spread=1.8)
    yield caption(words, w / 2, h / 2 - 4, 34, material.dark, max_width=w - 54)


login.picture("login-fb.png", (340, 84), login_button, "Login with Facebook", BLUE)
login.picture("login-guest.png", (340, 84), login_button, "Play as Guest", GREEN)
login.picture("OR.png", (60, 40), lambda w, h: text("OR", w / 2, h / 2 - 3, 28, GOLD.light, DISPLAY))


@login.picture("login-win.png", (380, 90))
def reward_bubble(w, h):
    bubble = f"M35 22H{w / 2 - 18}l18-19l18 19H{w - 35}a32.5 32.5 0 0 1 0 65H35a32.5 32.5 0 0 1 0-65Z"
    yield path(bubble, linear(VIOLET.deep, NIGHT.deep), stroke=metal(), stroke_width=3)
    yield place(92, 54, lettering("GET", 0, 0, 46, edge=None))

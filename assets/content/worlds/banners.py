"""The hall's banners, which the local server serves. Their foot is left free for the page dots."""

from content.worlds.catalogue import WORLDS
from content.worlds.tiles import card
from content.worlds.world import IVORY, logo
from kit.figures import chip, coin
from kit.lettering import SCRIPT, caption, lettering
from kit.light import glow, rays, shadow, sparkles
from kit.palette import BLUE, GOLD, GREEN, INK, PINK, TEAL, WHITE, alpha
from kit.prizes import hoard
from kit.surfaces import button
from kit.svg import linear, place, radial, rect
from pipeline.registry import Folder
from pipeline.rules import RULES

server = Folder("server")

SIZE = (263, 401)


def pitch(w, h, scenery, claim, detail, action):
    yield card(w, h, scenery, rect(0, 210, w, h - 210, linear(alpha(INK, 0), (0.35, alpha(INK, 0.8)), INK)))
    yield lettering(claim, w / 2, 264, 38, max_width=w - 36), caption(detail, w / 2, 298, 19, max_width=w - 36)
    yield shadow(button(46, 319, w - 92, 44, GREEN, 22)), caption(action, w / 2, 341, 23, GREEN.dark)


def machine_banner(w, h, world):
    third, second, best = world.symbols[-3:]
    hand = (shadow(place(w / 2 + x, y, symbol(), scale=scale, rotate=x / 5))
            for symbol, x, y, scale in ((third, -76, 190, 0.66), (second, 76, 190, 0.66), (best, 0, 172, 0.96)))
    return pitch(w, h, [world.poster(w, h), glow(w / 2, 175, 130, GOLD.light, 0.8), hand, logo(world, w / 2, 60, 0.92)],
                 f"UP TO {max(pays[-1] for pays in world.theme.pays)}×", "your bet on every line", "PLAY NOW")


def store_banner(w, h, material, token, heading, *words):
    flying = (token(x, y, radius, tilt=0.7, rotate=turn)
              for x, y, radius, turn in ((36, 124, 18, -35), (w - 38, 116, 20, 30), (w - 76, 96, 11, -20)))
    scenery = [rect(0, 0, w, h, radial(material.base, material.deep, material.dark, centre=(0.5, 0.4), radius=0.8)),
               rays(w / 2, 170, 280, material.light, 18, 0.55), glow(w / 2, 170, 120, GOLD.light, 0.8),
               sparkles(w, 250, 16, color=WHITE), hoard(token, w / 2, 174, 200), shadow(flying),
               lettering(heading, w / 2, 52, 46, IVORY, SCRIPT, max_width=w - 36, outline=material.dark, edge=None)]
    return pitch(w, h, scenery, *words)


server.picture("banner-offer.png", SIZE, store_banner, PINK, coin, "Special Offer",
               f"{RULES.special_offer.coins:,} COINS", "for a short time only", "GET IT")
server.picture("banner-coins.png", SIZE, store_banner, BLUE, coin, "Coin Store",
               f"+{RULES.coin_packages[-1].bonus_percent}%", "extra in the largest pack", "SHOP")
server.picture("banner-chips.png", SIZE, store_banner, TEAL, chip, "Chip Store", "STACK UP!", "Turn coins into chips",
               "SHOP")
for each in WORLDS:
    server.picture(f"banner-{each.machine_id}.png", SIZE, machine_banner, each)

"""The overlays that close a round: won, lost or drawn."""

from kit.figures import chip, star
from kit.lettering import lettering
from kit.light import glow, rays, scatter, shadow, sparkle
from kit.palette import BLACK, BLUE, GOLD, GREY, INK, NIGHT, ORANGE, RED, SILVER, TEAL, WHITE, Material, alpha, mix
from kit.prizes import hoard
from kit.regalia import crown, laurel
from kit.surfaces import framed, gloss, inset, metal, round_button
from kit.svg import blur, circle, clip, element, filtered, line, linear, path, place, polar, radial, rect
from pipeline.registry import Folder

arena = Folder("images/ArenaSlotCommon")

_STORM = Material(*(mix(grey, BLUE.dark, 0.35) for grey in (GREY.base, GREY.deep, GREY.dark, NIGHT.dark)))
_ICE = Material(WHITE, mix(BLUE.light, WHITE, 0.4), BLUE.light, BLUE.dark)
# The puffs of the rain cloud, back to front: x, y and radius.
_PUFFS = ((300, 112, 92), (420, 122, 80), (190, 150, 78), (520, 178, 78), (100, 222, 72), (590, 246, 66),
          (360, 190, 96), (235, 226, 88), (470, 250, 88), (160, 290, 66), (340, 290, 76), (540, 300, 56))


def headline(w, h, words, size, material, outline, edge):
    yield lettering(words, w / 2, h / 2 - 2, size, material, max_width=w - 26, outline=outline, edge=edge)


arena.picture("youwin-01.png", (460, 120), headline, "YOU WIN", 96, GOLD, RED.dark, WHITE)
arena.picture("lose-01.png", (360, 84), headline, "YOU LOSE", 70, _ICE, NIGHT.deep, WHITE)
arena.picture("draw-02.png", (360, 120), headline, "DRAW", 104, Material(WHITE, WHITE, GOLD.base, GOLD.dark),
              TEAL.dark, GOLD.light)


def _banner(x, y, w, h, material):
    """A wide sash with short tails, which leaves nearly all of its width to the words."""
    half, top, bottom = w / 2 - 52, -h / 2, h / 2
    fold = half - 30
    tail = [path(f"M{fold} {top + 30}L{w / 2} {top + 38}l-26 {h / 2 - 6}l24 {h / 2 - 4}L{fold} {bottom + 20}Z",
                 linear(material.dark, (0.5, material.deep), material.base, to=(1, 0)), stroke=metal(), stroke_width=4),
            path(f"M{fold} {bottom + 19}L{half} {bottom + 3}L{fold} {bottom - 10}Z", INK)]
    face = f"M{-half} {top + 6}Q0 {top - 14} {half} {top + 6}V{bottom + 6}Q0 {bottom - 14} {-half} {bottom + 6}Z"
    cloth = linear(material.dark, (0.07, material.deep), (0.5, material.base), (0.93, material.deep), material.dark,
                   to=(1, 0))
    stitches = "".join(f"M{8 - half} {row + 5}Q0 {row - 14} {half - 8} {row + 5}" for row in (top + 11, bottom - 11))
    return place(x, y, shadow(tail, place(0, 0, tail, scale=(-1, 1))),
                 shadow(path(face, cloth, stroke=GOLD.dark, stroke_width=9), dy=5, spread=4),
                 path(face, linear(alpha(WHITE, 0.3), (0.4, alpha(WHITE, 0)), (0.6, alpha(BLACK, 0)), alpha(INK, 0.35)),
                      stroke=metal(), stroke_width=6),
                 line(stitches, alpha(GOLD.light, 0.7), 1.5, stroke_dasharray="7 7"))


@arena.picture("youwin-03.png", (640, 640))
def victory_rays(w, h):
    centre = (w / 2, h / 2)
    yield glow(*centre, w / 2, ORANGE.base)
    yield rays(*centre, w / 2, GOLD.base, 18) * 2, rays(*centre, w / 2, WHITE, 18, width=0.16)
    yield glow(*centre, w / 3, GOLD.light)
    for angle in range(9, 360, 25):
        yield sparkle(*polar(*centre, 200 + angle * 7 % 80, angle), 8 + angle % 11, GOLD.light)


@arena.picture("youwin-02.png", (600, 340))
def victory_banner(w, h):
    yield laurel(w / 2, 196, 122, reach=78)
    for side in (-1, 1):
        yield hoard(chip, w / 2 + side * 136, 88, 165)
        yield shadow(chip(w / 2 + side * 236, 52, 21, tilt=0.8, rotate=side * 30))
    yield shadow(crown(w / 2, 62, 156))
    yield _banner(w / 2, 185, w - 12, 132, RED)
    yield shadow(star(w / 2 - 56, 266, 21), star(w / 2 + 56, 266, 21), star(w / 2, 276, 33))


@arena.picture("draw-03.png", (540, 220))
def draw_banner(w, h):
    yield _banner(w / 2, h / 2, w - 12, 136, TEAL)
    yield (shadow(star(w / 2 + 44 * step, 31 + 2 * abs(step), 22 - 7 * abs(step))) for step in (-1, 1, 0))


@arena.picture("lose-05.png", (680, 480))
def rain_cloud(w, h):
    drop = linear(alpha(BLUE.light, 0), alpha(BLUE.light, 0.85))
    yield (place(x + 90, y + 300, rect(0, 0, 3, length, drop, 1.5), rotate=14)
           for x, y, length in scatter(w - 160, 125, 70, (24, 52)))
    puff = radial(_STORM.light, (0.45, _STORM.base), _STORM.deep, centre=(0.42, 0.12), radius=0.7)
    yield blur(8, (circle(x, y + 4, radius + 2, _STORM.dark) for x, y, radius in _PUFFS))
    billow = [element("feTurbulence", type="fractalNoise", baseFrequency=0.022, numOctaves=3, result="noise"),
              element("feDisplacementMap", in2="noise", scale=34, xChannelSelector="R", yChannelSelector="G",
                      **{"in": "SourceGraphic"})]
    yield blur(1.8, filtered(billow, (circle(*each, puff) for each in _PUFFS)))


@arena.picture("lose-04.png", (500, 240))
def slipping_sign(w, h):
    box = (0, 0, w, h)
    yield framed(*box, linear(GREY.deep, GREY.dark), 26, GREY, 11)
    yield clip(inset(*box, 12, WHITE, 26), glow(w / 2, h * 0.4, w / 2, GREY.base, 0.6, ry=h / 2),
               path(f"M0 0H{w}V50Q{w / 2} 110 0 96Z", gloss(0.2)),
               blur(5, inset(*box, 10, "none", 26, stroke=alpha(BLACK, 0.6), stroke_width=12)),
               _crack("M452 10l-14 24l12 14l-20 26M438 34l-22 4M70 230l16-22l-6-14l18-12M86 208l20 6", 2))
    yield inset(*box, 23, "none", 34, stroke=alpha(GREY.light, 0.35), stroke_width=1.5)
    yield (round_button(x, y, 8, GREY, GREY, 1.5) for x in (40, w - 40) for y in (40, h - 40))


def _crack(data, width):
    return place(0.8, 1, line(data, alpha(WHITE, 0.45), width)) + line(data, NIGHT.deep, width)


def dull_star(w, h, is_cracked):
    yield shadow(star(w / 2, h / 2, 24.5, SILVER._replace(base=GREY.light, deep=GREY.base, dark=GREY.dark)), dy=1.5,
                 spread=1.2)
    yield is_cracked and _crack("M33 18l-7 8l6 5l-6 5l2 5M26 26l-8 1", 1.8)


arena.picture("lose-02.png", (56, 56), dull_star, True)
arena.picture("lose-03.png", (56, 56), dull_star, False)

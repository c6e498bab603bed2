"""The lights that announce something: round a reel that may complete a bonus, and on a SPIN button that is held."""

from content.console.shapes import SPIN_OUTLINE, SPIN_SIZE
from kit.layout import LEFT, layout, sprite, track
from kit.light import glow, neon, neon_frame, sparkle
from kit.palette import GOLD, ORANGE, WHITE, alpha
from kit.svg import clip, linear, path, polar, rect
from pipeline.registry import Folder

slots = Folder("images/SlotCommon")

FRAME_SIZE = (175, 475)
LOOP_END, CHARGE_END = 75, 65  # The last frames that the game plays.
SPARKS = 4  # On each side of the reel.
GAUGE_SIZE = (176, 8)


@slots.picture("reel-glow.png", FRAME_SIZE)
def reel_glow(w, h):
    heat = linear(alpha(GOLD.base, 0.55), (0.2, alpha(GOLD.base, 0)), (0.8, alpha(GOLD.base, 0)),
                  alpha(GOLD.base, 0.55), to=(1, 0))
    return rect(9, 9, w - 18, h - 18, heat, 12), neon_frame(w, h)


@slots.picture("glint.png", (48, 48))
def glint(w, h):
    return glow(w / 2, h / 2, w / 2, ORANGE.base, 0.6), sparkle(w / 2, h / 2, w / 2 - 1)


@slots.layout("SlotReelFrameNode.csb")
def reel_frame():
    x, y = FRAME_SIZE[0] / 2 - 9, FRAME_SIZE[1] / 2 - 9
    step = 2 * y / SPARKS
    nodes = [sprite("frame", (0, 0), "reel-glow.png")]
    tracks = [track("frame", "opacity", *((LOOP_END * beat // 4, 170 if beat % 2 else 255) for beat in range(5)))]
    for side in (-1, 1):
        for index in range(SPARKS):
            name, start = f"spark{len(nodes)}", side * (y - index * step)
            nodes.append(sprite(name, (side * x, start), "glint.png"))
            tracks += [track(name, "y", (0, start), (LOOP_END, start - side * step)),
                       track(name, "rotation", (0, 0), (LOOP_END, 180)),
                       track(name, "scale", (0, int(index > 0)), (LOOP_END, int(index < SPARKS - 1)))]
    return layout(nodes, timeline=tracks)


@slots.picture("spin-charge.png", SPIN_SIZE)
def charge(w, h):
    return clip(path(SPIN_OUTLINE, WHITE), glow(w / 2, h, w * 0.7, GOLD.base, 0.8, h), neon(SPIN_OUTLINE))


slots.picture("spin-gauge.png", GAUGE_SIZE, lambda w, h: rect(0, 0, w, h, linear(WHITE, GOLD.base, ORANGE.base), h / 2))


@slots.layout("SpinEffectNode.csb")
def spin_effect():
    nodes = [sprite("charge", (0, 0), "spin-charge.png", opacity=0),
             sprite("gauge", (-84, -39), "spin-gauge.png", anchor=LEFT, scale=(0, 1))]
    tracks = [track("charge", "opacity", (0, 0), (12, 170), (24, 110), (38, 220), (48, 160), (CHARGE_END, 255)),
              track("gauge", "scaleX", (0, 0), (CHARGE_END, 1))]
    for index in range(10):  # Sparks are drawn into the button, one after the other.
        name, start = f"spark{index}", index * 5
        x, y = polar(0, 0, 100, index * 137)
        nodes.append(sprite(name, (x, y / 2), "glint.png", scale=0))
        tracks += [track(name, "x", (start, x), (start + 20, x / 4)), track(name, "y", (start, y / 2), (start + 20, 0)),
                   track(name, "scale", (start, 0), (start + 7, 1), (start + 20, 0))]
    return layout(nodes, timeline=tracks)

"""The particle systems and their textures."""

from kit.figures import chip, coin, star
from kit.light import glow, sparkle
from kit.palette import BLUE, GOLD, PINK, SILVER, WHITE, alpha
from kit.svg import polygon
from pipeline import formats
from pipeline.registry import Folder

particles = Folder("particles")

particles.picture("particle-chip.png", (64, 64), lambda w, h: chip(w / 2, h / 2 - 3, 30, tilt=0.78))
particles.picture("particle-coin.png", (64, 64), lambda w, h: coin(w / 2, h / 2 - 3, 30, tilt=0.78))
particles.picture("particle-star.png", (64, 64), lambda w, h: star(w / 2, h / 2 + 2, 30))
particles.picture("particle-glint.png", (48, 48), lambda w, h: sparkle(w / 2, h / 2, w / 2))
particles.picture("particle-glow.png", (64, 64), lambda w, h: glow(w / 2, h / 2, w / 2, WHITE))


@particles.picture("particle-shard.png", (48, 48))
def shard(w, h):
    yield polygon([(26, 2), (41, 20), (20, 46), (9, 17)], BLUE.light, stroke=WHITE)
    yield polygon([(26, 2), (23, 21), (9, 17)], WHITE)
    yield polygon([(41, 20), (23, 21), (20, 46)], PINK.light)
    yield polygon([(26, 2), (41, 20), (23, 21)], SILVER.base)


def rain(token):
    """Starts above the top of the screen, and lives long enough to leave at the bottom."""
    return dict(texture=f"particle-{token}.png", duration=1.2, rate=42, life=1.8, xSpread=570, y=40, direction=180,
                directionSpread=14, speed=190, speedSpread=110, gravity=420, startSize=46, startSizeSpread=14,
                endSize=46, rotationSpread=180, spinSpread=260, fadeOut=0.1)


def burst(texture, count, life, speed, size, **more):
    return dict(texture=f"particle-{texture}.png", duration=0, burst=count, life=life, lifeSpread=life * 0.2,
                directionSpread=180, speed=speed, speedSpread=speed * 0.45, startSize=size, startSizeSpread=size * 0.35,
                endSize=size * 0.35, rotationSpread=180, spinSpread=300, fadeOut=0.4, **more)


def shimmer(texture, color, **more):
    return dict(texture=f"particle-{texture}.png", additive=True, duration=-1, startColor=color, endColor=color,
                directionSpread=180, fadeIn=0.4, fadeOut=0.5, **more)


SYSTEMS = {
    "ChipFall": rain("chip"),
    "CoinFall": rain("coin"),
    "touchEffect": burst("star", 10, 0.35, 170, 20, drag=0.9),
    "zephyr": burst("shard", 26, 0.45, 270, 34, xSpread=34, ySpread=34, gravity=650),
    "star_big": burst("star", 30, 1.0, 380, 58, drag=0.6, gravity=60),
    "blueGalaxy": shimmer("glow", alpha(BLUE.base, 0.6), burst=16, rate=48, life=1.4, lifeSpread=0.3, xSpread=135,
                          y=24, ySpread=22, speed=14, startSize=90, startSizeSpread=25, endSize=120),
    "spindot": shimmer("glint", alpha(GOLD.light, 0.8), rate=5, life=0.9, lifeSpread=0.3, x=12, xSpread=76, ySpread=32,
                       speed=5, startSize=18, startSizeSpread=7, endSize=10, spinSpread=70),
}

for name, settings in SYSTEMS.items():
    particles.file(f"{name}.plist", formats.plist, settings)

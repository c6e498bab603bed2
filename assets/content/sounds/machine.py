"""The noises of buttons, reels, chips and gems."""

import random

from audio import instruments as gm
from audio.effect import clink, effect, hiss, notes, ping, synth, whoosh
from audio.score import Voice

_CASCADE_SCALE = (0, 2, 3, 5, 7, 8, 10, 12)  # Semitones above E: the key of Gem Cascade's music.
_SHATTER_TIME = 0.1


@effect("buttontap", 0.12)
def button_tap():
    yield ping(0.09, "620/880")
    yield hiss(0.015, "1500-5000", gain=0.3)


@effect("spintap", 0.2)
def spin_tap():
    yield ping(0.16, "330/150")
    yield hiss(0.03, "900-4500", gain=0.7)
    yield ping(0.08, "520/440", at=0.06, gain=0.45)


@effect("spineffect", 1.1)
def charge():
    yield synth("1.1 triangle 196/1047 vol 0.5 tremolo 16 60 fade t 0.6")
    yield synth("1.1 sine 294/1568 vol 0.5 tremolo 16 60 fade t 0.9", gain=0.5)
    yield whoosh(0.9, 0.2, "1500-7000", gain=0.4)


@effect("spin", 1.0)
def whirr():
    yield whoosh(0.15, 0.85, "300-3000")
    yield synth("1 triangle 110/260 vol 0.5 tremolo 24 80 fade h 0.08 -0 0.8", gain=0.55)
    for tick in range(14):
        yield ping(0.03, 900 + 30 * tick, at=0.22 * (tick + 1) ** 0.55 - 0.2, gain=0.5 * 0.87 ** tick)


@effect("reelstop", 0.2)
def reel_stop():
    yield ping(0.18, "190/65")
    yield ping(0.06, "480/360", gain=0.5)
    yield hiss(0.04, "500-2600", gain=0.55)


@effect("enterslot", 0.5, level=0.2)
def symbols_drop():
    yield whoosh(0.12, 0.15, "600-3500", gain=0.35)
    for index, pitch in enumerate((520, 440, 350)):
        yield ping(0.13, f"{pitch}/{pitch / 2}", at=0.12 + 0.1 * index)


@effect("chipboom", 1.0)
def chip_burst():
    yield ping(0.45, "150/45", gain=1.8)
    yield hiss(0.35, "300-6000", gain=1.2)
    chance = random.Random(1)
    for index in range(16):
        yield from clink(chance.uniform(2000, 3800), at=0.04 + 0.045 * index + chance.uniform(0, 0.03),
                         gain=0.5 * 0.93 ** index)


@effect("chipfly", 0.4, level=0.5, loop=True)
def chips_fly():
    for index, pitch in enumerate((2640, 3140, 2350, 2960)):
        yield from clink(pitch, at=0.005 + 0.1 * index)


def shatter(semitones):
    ratio = 2 ** (semitones / 12)
    yield whoosh(_SHATTER_TIME, 0.03, "2500-8000", gain=0.15)
    yield hiss(0.16, "3500-12000", at=_SHATTER_TIME, gain=0.5)
    yield ping(0.38, 659.3 * ratio, at=_SHATTER_TIME, gain=0.6)
    yield notes(0.2, Voice(gm.GLOCKENSPIEL, "e'2", transpose=semitones), at=_SHATTER_TIME, gain=0.6)
    for index, shard in enumerate((3950, 2640, 5270, 3140)):
        yield ping(0.1, shard * ratio, at=_SHATTER_TIME + 0.02 + 0.04 * index, gain=0.2)


for step, height in enumerate(_CASCADE_SCALE, 1):
    effect(f"Eliminate{step}", 0.5, height)(shatter)

"""Chimes and fanfares."""

from audio import instruments as gm
from audio.effect import effect, hiss, notes, ping, whoosh
from audio.score import Voice, drum

# From BIG to EPIC, each is longer, higher and ends on a higher note than the one before. All are written in C.
_FANFARES = (
    # Seconds, semitones up, the call, the chords and the timpani under it, and the eighths before the last chord.
    (1.8, 0, "Gce g2 e", "[CEG]3 [B,DG]3", "C,3 G,,3", 6),
    (1.9, 2, "ccc e2 ceg", "[CEG]3 [CFA]2 [B,DG]3", "C,3 C,2 G,,2 G,,", 8),
    (2.6, 4, "GGG c3 ccc e2 fga", "[CEG]6 [CEA]5 [DGB]3", "C,3 C,3 A,,3 A,,2 G,,G,,G,,", 14),
    (2.7, 7, "GGG c2 e _e_e_e _a2 fff_b", "[CEG]6 [C_E_A]5 [DF_B]4", "C,2 C, G,,3 _A,,3 _A,,2 _B,,_B,,_B,,_B,,", 15))


def cymbal(after):
    """A crash after that many eighths."""
    return drum(gm.CRASH, ".." * after + "x", 90)


def fanfare(semitones, call, chords, timpani, length):
    voices = (Voice(gm.TRUMPET, f"{call} c'8", 112, 0, -12), Voice(gm.BRASS, f"{call} [egc']8", 92, 0.3),
              Voice(gm.FRENCH_HORN, f"{chords} [CEG]8", 92, -0.4), Voice(gm.TIMPANI, f"{timpani} C,8", 112),
              Voice(gm.GLOCKENSPIEL, f"{call} c/e/g/c'/ g/c'/e'/g'/ c''4", 84, 0.5))
    yield notes(0.1, *(voice._replace(transpose=voice.transpose + semitones) for voice in voices), cymbal(length))


for grade, (seconds, *music) in enumerate(_FANFARES, 2):
    effect(f"contnuousMatch{grade}", seconds, *music)(fanfare)


@effect("contnuousMatch1", 0.8)
def small_win():
    yield notes(0.08, Voice(gm.MARIMBA, "CEG [Gc]4", 115), Voice(gm.GLOCKENSPIEL, "ceg [eg]5", 85))


@effect("showline", 0.9)
def show_line():
    yield notes(0.06, Voice(gm.CELESTA, "dga [d'g']9", 110), Voice(gm.VIBRAPHONE, "z3 [Gd]9", 80))


@effect("dailybonus", 1.2)
def reward():
    yield notes(0.07, Voice(gm.GLOCKENSPIEL, "c'2 f'2 a'c'' [a'f']9", 100, 0.3),
                Voice(gm.HARP, "FAcfac' [Fcfa]9", 105, -0.3), drum(gm.TRIANGLE, "." * 12 + "x", 70))


@effect("levelup", 1.8)
def level_up():
    yield notes(0.075, Voice(gm.SAW_LEAD, "CEG DFA EGB d c'9", 84), Voice(gm.HARP, "ceg dfa egb d' [c'e']9", 100, -0.4),
                Voice(gm.BRASS, "[G,CE]3 [A,DF]3 [B,DG]4 [CGce]9", 92, 0.3), cymbal(10))


@effect("bonusgame", 1.5)
def bonus_game():
    yield notes(0.09, Voice(gm.XYLOPHONE, "g^fg e z g^fg c'2 e'4", 118), Voice(gm.CLARINET, "G^FG E z G^FG cz e2", 88),
                Voice(gm.PIZZICATO, "C,3 [EG]2 G,,3 [EG]2 [C,CG]3", 105, -0.4), drum(gm.TAMBOURINE, "." * 20 + "x"))


@effect("arena-gamestart", 1.4)
def round_start():
    strike = 0.3
    yield whoosh(strike, 0.12, "400-6000", gain=0.7)
    yield notes(0.1, Voice(gm.TUBULAR_BELLS, "D9", 115), Voice(gm.TIMPANI, "D,,9", 120), cymbal(0), at=strike)
    for partial in (147, 221, 304, 419, 563):
        yield ping(1.1, partial, at=strike, gain=30 / partial)


@effect("win", 2.4)
def victory():
    yield notes(0.1, Voice(gm.BRASS, "c2 Ac f2 ga _b2 ag [fa]9", 108),
                Voice(gm.GLOCKENSPIEL, "z12 fac'f'a'4", 88, 0.4),
                Voice(gm.STRINGS, "[FAc]8 [EG_B]4 [FAc]9", 92, -0.4), Voice(gm.TUBA, "F,,4 A,,4 C,4 F,,8", 100),
                drum(gm.SNARE, "x...x.x.x...x.x.x.xxxxxx", 66), cymbal(12))


@effect("lose", 2.8)
def defeat():
    slip = 0.6
    yield notes(0.15, Voice(gm.CLARINET, "A2 G2 z F2 E2 D8", 100), Voice(gm.TROMBONE, "F,2 E,2 z D,2 ^C,2 D,8", 84),
                Voice(gm.PIZZICATO, "z5 _B,,2 A,,2 D,,4", 100))
    yield ping(0.22, "170/60", at=slip, gain=1.2)
    yield hiss(0.07, "300-1800", at=slip, gain=0.9)


@effect("draw", 2.0)
def draw():
    yield notes(0.11, Voice(gm.CELESTA, "gd'a e'd'a [gd']9", 105, 0.3), Voice(gm.VIBRAPHONE, "[GAd]6 [DGA]9", 84, -0.3))

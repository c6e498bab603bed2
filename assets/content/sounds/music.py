"""The background music."""

from audio import instruments as gm
from audio.score import Voice, drum
from audio.tune import Tune, record
from pipeline.registry import Folder

_SILENT_BAR = "................|"

# A bossa nova.
HALL = Tune(
    "F", 112, "Fmaj7 Dm7 Gm7 C7 Am7 D7 Gm7 C7  Bbmaj7 Bbm6 Am7 Dm7 Gm7 C7 Fmaj7 C7",
    """zAc e3 dc | A3 F3 z2 | zBd f3 ed | G3 B3 z2  | zce g3 ec | ^f3 d3 cA | B2d f3 dB | c6 z2 |
       zdf a3 gf | g3 f3 _d2 | c2e g3 ec | f3 d3 A2 | Bdf a3 g2 | e3 d2 cBG | A3 F5     | z4 G2 E2""",
    (Voice(gm.VIBRAPHONE, "", 108, 0.15), Voice(gm.FLUTE, "", 96, 0.15)),
    (Voice(gm.UPRIGHT_BASS, "{r}3 {f} {f}3 {r}", 90),
     Voice(gm.NYLON_GUITAR, "{c}2 z{c} z2 {c}2 | z{c} z{c}2 z {c}2", 62, -0.45),
     Voice(gm.ELECTRIC_PIANO, "{c}8", 48, 0.45),
     drum(gm.KICK, "x.....x.x.....x.", 60), drum(gm.SHAKER, "x.x.x.x.x.x.x.x.", 72),
     drum(gm.SIDE_STICK, "x.....x.....x...|....x.....x.....", 76)))

# A penny-arcade rag.
LUCKY_CLASSIC = Tune(
    "C", 144, "C C F C Am D7 G7 G7  C C7 F Fm6 C A7 G7 C",
    """GEGc z e2 c | dedc G2 z2 | AFAc z f2 c | efec G2 z2 | ceae z c2 e | d^faf d2 cA | Bdgd f2 dB | Gz ^Fz Gz z2 |
       GEGc z e2 c | gage _B2 z2 | Acfa z a2 f | _a2 gf z c2 d | egec G2 ce | ^c2 ea z g2 e | fdBd g2 B2 |
       czGz cz z2""",
    (Voice(gm.SQUARE_LEAD, "", 84, 0.1), Voice(gm.XYLOPHONE, "", 127, 0.1, 12)),
    (Voice(gm.TUBA, "{r}z3 {f}z3 | {r}z3 {f}z3 | {r}z3 {f}z3 | {r}z {r}z {t}z {f}z", 100),
     Voice(gm.HONKY_TONK, "z2 {c}z z2 {c}z | z2 {c}z z2 {c}{c}", 68, -0.4),
     drum(gm.KICK, "x.......x.......", 80), drum(gm.HI_HAT, "..x...x...x...x.", 96),
     drum(gm.SNARE, "....x.......x...|" * 3 + "....x.....x.x.xx", 64)))

# Long notes over a rippling harp.
SKY_HIGH = Tune(
    "D", 116, "Dmaj7 E Gmaj7 D Bm7 F#m7 Gmaj7 Asus4  Gmaj7 A F#m7 Bm7 Em7 Gmaj7 Asus4 A",
    """F2 A2 e4 | e3 B ^G2 B2 | d6 BA | A6 z2 | F2 B2 f4 | e3 c A2 c2 | B3 d g2 f2 | e6 z2 |
       d2 g2 b4 | a3 e c2 e2 | a3 f e2 c2 | d6 Bd | g3 f e2 B2 | d3 e f2 g2 | e4 d4 | c4 z4""",
    (Voice(gm.FLUTE, "", 98, 0.1), Voice(gm.STRINGS, "", 104, 0.1)),
    (Voice(gm.FRETLESS_BASS, "{r}6 {f}2 | {r}3 {r}3 {o}2", 80),
     Voice(gm.HARP, "{0}{1}{2}{3} {5}{4}{3}{2}", 56, -0.5), Voice(gm.WARM_PAD, "{c}8", 56, 0.5),
     drum(gm.KICK, "x.........x.....", 64), drum(gm.RIDE, "x...x.x.x...x.x.", 74),
     drum(gm.SIDE_STICK, "........x.......", 72)))

# Marimba and pipes over hand drums.
WILD_JUNGLE = Tune(
    "Am", 122, "Am Am G Am Am C D Em  F G Am Am F G Em Am",
    """AceA zced | cAzG A2 z2 | GBdG zBdB | AzAG E2 z2 | Acea zged | egze c2 z2 | d^fad zfed | ezBz E2 z2 |
       a2 fa zc'af | g2 dg zbgd | eaze aged | e3 c A2 z2 | cfac zfag | BdgB zdgd | ezed BzGB | AzAz A2 z2""",
    (Voice(gm.MARIMBA, "", 127, 0.1), Voice(gm.PAN_FLUTE, "", 108, 0.1)),
    (Voice(gm.UPRIGHT_BASS, "{r}2 z{r} z2 {f}2 | {r}2 z{f} z{o} {f}2", 86),
     Voice(gm.MARIMBA, "z{c} z2 {c}z {c}z", 68, -0.5), Voice(gm.KALIMBA, "{0}z{2}{1} z{3}z{2}", 62, 0.55),
     drum(gm.FLOOR_TOM, "x.....x.x.......", 78), drum(gm.LOW_CONGA, "......x.....x.x.", 84),
     drum(gm.HIGH_CONGA, "..xx......x.....|..x..x....xx....", 78), drum(gm.SHAKER, "x.xxx.xxx.xxx.xx", 68),
     drum(gm.CLAVES, "x.....x.....x...|....x...x.......", 54),
     drum(gm.HIGH_BONGO, _SILENT_BAR * 3 + "........xx.xx.xx", 84)))

# Falling bells in a minor key.
GEM_CASCADE = Tune(
    "Em", 120, "Em Cmaj7 G D Am7 Em Cmaj7 B7  Cmaj7 D Bm7 Em Am7 Cmaj7 Bsus4 B7",
    """b2 ge B2 eg | b3 c' b2 g2 | d'2 bg d2 gb | a6 z2 | c'2 ae c2 ea | g3 a b2 e2 | e2 gb c'2 b2 | f4 ^d2 z2 |
       e'2 c'g e2 gc' | d'3 a f2 a2 | d'2 bf d2 fa | g3 f e2 z2 | ceac' e'2 c'2 | b3 g e2 g2 | f2 e2 b2 e2 |
       ^d2 f2 b2 z2""",
    (Voice(gm.CELESTA, "", 120, 0.1), Voice(gm.GLOCKENSPIEL, "", 127, 0.1)),
    (Voice(gm.FINGERED_BASS, "{r}3 {r}3 {f}2", 70), Voice(gm.MUSIC_BOX, "{5}{3}{4}{2} {3}{1}{2}{0}", 50, -0.5),
     Voice(gm.WARM_PAD, "{c}8", 44, 0.3), Voice(gm.PIZZICATO, "z2 {c}z z2 {c}z", 50, 0.55),
     drum(gm.KICK, "x.....x.........", 58), drum(gm.HI_HAT, "..x...x...x...xx", 80),
     drum(gm.TRIANGLE, _SILENT_BAR + "........x.......", 80)))

# Brass over a bass that never lets up.
ARENA = Tune(
    "Dm", 140, "Dm Dm Bb C Dm Dm Gm A  Bb C F Dm Gm Bb Asus4 A7",
    """DzDF z A2 d | cAzF A2 z2 | BzBd z f2 d | eczG c2 z2 | DzDF z A2 d | fezd A2 z2 | GBdg zfed | ^c3 e A2 z2 |
       f3 d B2 df | g3 e c2 eg | a3 f c2 fa | agfe d2 z2 | gzgd z B2 d | fzfd z B2 d | e2 d2 ezed | ^czez a2 z2""",
    (Voice(gm.BRASS, "", 127, 0.1), Voice(gm.SAW_LEAD, "", 102, 0.1)),
    (Voice(gm.SYNTH_BASS, "{r}{r}{o}{r} {r}{o}{r}{f}", 80), Voice(gm.STRINGS, "{c}2 z{c}2 z {c}2", 58, -0.5),
     Voice(gm.PIZZICATO, "{3}{2}{4}{2} {3}{2}{5}{2}", 64, 0.5),
     drum(gm.KICK, "x...x...x...x...", 92), drum(gm.HI_HAT, "xx.xxx.xxx.xxx.x", 76),
     drum(gm.OPEN_HAT, "..x...x...x...x.", 82), drum(gm.SNARE, "....x.......x...|" * 7 + "....x...x.xxxxxx", 82),
     drum(gm.CRASH, "x...............|" + _SILENT_BAR * 6 + "................", 90)))

for name, tune in {"gamehall": HALL, "slot-01": LUCKY_CLASSIC, "slot-02": SKY_HIGH, "slot-03": WILD_JUNGLE,
                   "slot-04": GEM_CASCADE, "slot-arena": ARENA}.items():
    Folder("sounds").file(f"bgm-{name}.mp3", record, tune)

"""The jungle's animals, each within 60 of the origin. Those that face us are drawn as a right half and mirrored."""

from kit.light import glow
from kit.palette import BLUE, BROWN, GOLD, GREEN, ORANGE, PINK, RED, SILVER, TEAL, WHITE, Material, alpha
from kit.relief import ball, highlight, rounded
from kit.svg import circle, clip, ellipse, line, linear, mirrored, path, place

_DARK = "#26120a"
_TAWNY = Material("#fff0b8", "#ffc652", "#e08c22", "#8a480c")
_MANE = Material("#e8862a", "#b8500e", "#7c2e08", "#441604")
_SKIN = Material("#fff4e0", "#ffdcb0", "#e8ac78", "#b87848")
_HIDE = Material("#e4e8f4", "#aab2cc", "#747ca0", "#404666")


def _eye(x, y, radius, iris):
    return [ball(x, y, radius, iris), circle(x, y, radius, "none", stroke=_DARK, stroke_width=1.3),
            circle(x, y, radius * 0.56, _DARK), circle(x - radius * 0.3, y - radius * 0.34, radius * 0.26, WHITE)]


def frog():
    foot = [line("M17 18L22 44", GREEN.base, 10), line("M22 45L9 52M22 45L23 55M22 45L36 51", ORANGE.base, 5),
            (ball(x, y, 4.2, ORANGE) for x, y in ((9, 52), (23, 55), (36, 51)))]
    yield mirrored(place(38, 25, ellipse(0, 0, 14, 25, rounded(GREEN)), rotate=28))
    yield ellipse(0, 22, 30, 28, rounded(GREEN)), ellipse(0, 27, 17, 22, linear(GOLD.base, GOLD.light)), mirrored(foot)
    yield mirrored(circle(25, -35, 19, rounded(GREEN))), ellipse(0, -12, 46, 28, rounded(GREEN))
    yield path("M-38-8Q0 10 38-8Q30 15 0 16Q-30 15-38-8", GOLD.light), line("M-38-8Q0 10 38-8", GREEN.dark, 2.4)
    yield (_eye(x, -36, 13.5, RED) for x in (-26, 26)), mirrored(circle(6, -15, 1.6, GREEN.dark))


def snake():
    for coil, width in (("M50 14Q60 44 20 46H-26Q-52 42-36 27", 19), ("M-30 26Q0 34 24 25", 20),
                        ("M24 24C44 8-18 8-16-16Q-14-34 4-36", 19)):
        yield line(coil, ORANGE.dark, width + 2.5), line(coil, GOLD.deep, width), line(coil, GOLD.base, width * 0.6)
        yield line(coil, RED.deep, width, stroke_dasharray="6 13", stroke_dashoffset=-6, stroke_linecap="butt")
        yield place(-1, -4, line(coil, alpha(WHITE, 0.4), 3))
    yield line("M38-28l12 6l8-2m-8 2l3 8", RED.base, 2.4), circle(16, -50, 8, GOLD.deep)
    yield path("M-14-38C-12-58 16-56 32-44Q46-36 40-28C26-16-14-16-14-38", rounded(GOLD), stroke=ORANGE.dark)
    yield line("M8-29Q24-24 39-29", ORANGE.dark, 1.8), _eye(8, -42, 7.5, GREEN), circle(33, -38, 1.4, _DARK)


def parrot():
    wing = "M-2-16C16-2 8 30-38 46C-40 16-28-18-2-16"
    yield path("M-8 20L-32 60L-14 52L-10 60L8 28Z", linear(RED.base, BLUE.base)), line("M-14 42L42 38", BROWN.base, 7)
    yield path("M8-58C30-58 34-40 28-22C36 4 26 34 0 38C-26 30-24-6-14-26C-16-46-6-58 8-58", rounded(RED))
    yield clip(path(wing, WHITE), path(wing, linear(BLUE.base, BLUE.deep)),
               line("M-14 14L-32 44M-4 16L-20 40", BLUE.dark, 1),
               ([circle(x, y + x * 0.35, 7.5, linear(material.base, material.deep)) for x in range(-36, 16, 10)]
                for y, material in ((14, GREEN), (5, GOLD), (-5, RED), (-13, RED))))
    yield line("M6 35v8M12 34v8M18 33v8", SILVER.dark, 3.4), ellipse(18, -39, 12, 12.5, WHITE), _eye(16, -41, 5.5, GOLD)
    yield path("M25-32H40Q36-18 24-22Z", _DARK), path("M27-49C48-52 54-30 42-17Q40-31 25-32Z", rounded(_SKIN))


def monkey():
    yield mirrored(circle(44, -4, 16, rounded(BROWN)), circle(45, -4, 9.5, _SKIN.deep))
    yield path("M-12-42L-14-55L-4-48L2-59L7-48L17-53L13-42Z", BROWN.base), ellipse(0, -2, 43, 45, rounded(BROWN))
    yield path("M0-22C14-42 44-22 28 2C46 22 28 47 0 47S-46 22-28 2C-44-22-14-42 0-22", rounded(_SKIN))
    yield ([ellipse(x, -11, 9, 10.5, WHITE), _eye(x * 0.94, -10, 6.6, BROWN)] for x in (-14, 14))
    yield mirrored(ellipse(4.5, 8, 2.4, 3, BROWN.dark), line("M8-25q7-4 14 1", BROWN.deep, 2))
    yield path("M-22 19Q0 25 22 19Q16 39 0 39T-22 19", RED.dark), ellipse(0, 35, 9, 4, PINK.base)
    yield path("M-20 20Q0 25 20 20L18 25Q0 30-18 25Z", WHITE)


def zebra():
    head = "M0-44C20-44 29-28 27-10C25 8 18 18 19 34H-19C-18 18-25 8-27-10C-29-28-20-44 0-44"
    stripes = "M30-34L2-26L22-42ZM30-27L2-16L30-21ZM28-2L8 6L28 5ZM24 11L7 14L22 18ZM0-40L8-44L0-30ZM0-14L4 2L0 24Z"
    yield mirrored(path("M14-38Q18-58 36-59Q40-42 24-30Z", SILVER.base), path("M20-38Q23-50 32-53Q33-43 24-35Z", _DARK))
    yield path(head, rounded(SILVER)), clip(path(head, WHITE), mirrored(path(stripes, _DARK)))
    yield path("M-12-42L-10-57L-4-53L0-61L4-53L10-57L12-42L0-33Z", _DARK)
    yield ellipse(0, 37, 22, 18, rounded(_HIDE._replace(light=_HIDE.deep, base=_HIDE.dark, deep=_DARK)))
    yield mirrored(ellipse(10, 34, 3.4, 5, _DARK)), line("M-11 46Q0 51 11 46", _DARK, 1.8)
    yield (_eye(x, -11, 6.6, BROWN) for x in (-18, 18))


def crocodile():
    yield (path(f"M{x} {y}l-11-7l13-6Z", GREEN.deep) for x, y in ((-46, 28), (-48, 12), (-46, -4), (-40, -18)))
    yield path("M-30-4L48-16L44 30L-26 20Z", linear(RED.dark, (0.7, RED.deep)))
    yield (path(f"M{x} {20 + x / 6}l5-11l5 12Z", WHITE) for x in range(-8, 44, 12))
    yield path("M-46 0L-22 8Q10 22 52 25Q60 36 46 41Q10 46-8 52Q-44 52-48 30Z", rounded(GREEN))
    yield line("M-14 45Q10 39 46 36", GOLD.light, 5)
    yield (path(f"M{x} {-1 - x / 5}l6 12l4-14Z", WHITE) for x in range(-14, 48, 12)), circle(-2, -34, 11, GREEN.deep)
    yield path("M-48 10C-52-16-40-26-34-30C-32-50-6-50-4-30Q16-24 34-30Q46-42 55-28Q62-12 50-9Q10 0-24 8Z",
               rounded(GREEN))
    yield (circle(*wart, 2.4, GREEN.deep) for wart in ((6, -17), (16, -19), (24, -15), (-36, -6), (-38, 22)))
    yield _eye(-19, -31, 8.5, GOLD), ellipse(46, -27, 3, 2, GREEN.dark)


def elephant():
    trunk = "M0 0C-2 22-4 46 10 50Q22 52 24 40"
    yield mirrored(path("M18-30C40-56 66-36 58-8C56 14 42 34 24 12Z", rounded(_HIDE)),
                   path("M26-24C42-42 57-28 51-8C49 6 42 20 28 6Z", PINK.light, opacity=0.6))
    yield path("M0-44C38-44 36-4 22 18Q0 30-22 18C-36-4-38-44 0-44", rounded(_HIDE), stroke=_HIDE.dark)
    yield mirrored(path("M11 16Q14 42 36 42Q22 32 22 13Z", linear(WHITE, GOLD.light), stroke=_HIDE.dark))
    yield line(trunk, _HIDE.deep, 17), line(trunk, _HIDE.base, 12), glow(0, -3, 17, _HIDE.base)
    yield line("M-7 14q6 3 12 0M-7 22q6 3 12 0M-7 30q6 3 12 0", _HIDE.deep, 1.4)
    yield (_eye(x, -6, 5.4, BROWN) for x in (-17, 17))
    yield path("M-25-36Q0-53 25-36Q16-20 0-12Q-16-20-25-36", rounded(RED), stroke=GOLD.base, stroke_width=3)
    yield ball(0, -31, 8, GOLD), ball(0, -31, 5, TEAL)


def _cat(fur, iris, *markings):
    yield mirrored(circle(27, -30, 12, rounded(fur)), circle(27, -29, 6.5, fur.dark))
    yield path("M0-38C26-38 38-20 36 2C34 22 20 30 14 40Q0 48-14 40C-20 30-34 22-36 2C-38-20-26-38 0-38", rounded(fur))
    yield markings, ellipse(0, 34, 12, 10, _SKIN.light), ellipse(0, 29, 8, 5, RED.dark)
    yield mirrored(path("M7-5Q12-17 27-13Q25-1 7-5", WHITE, stroke=_DARK, stroke_width=2),
                   ellipse(10, 21, 13, 10, linear(WHITE, _SKIN.base)), line("M7-5L9 9", fur.deep, 2),
                   line("M0 16v6q5 9 15 6", _DARK, 1.6), line("M17 19L38 16M17 23L37 26", WHITE, 0.8))
    yield (_eye(x, -9, 5, iris) for x in (-16, 16)), mirrored(line("M7-13Q16-21 28-17", fur.dark, 2.6))
    yield path("M-10 8Q0 4 10 8Q7 16 0 19Q-7 16-10 8", _DARK), highlight(-2, 9, 3.6, 0)


def lion():
    lock = "M-13-28Q-17-48 0-60Q3-52 10-48Q16-40 13-28Z"
    for scale, turn, lit in ((1, 0, _MANE.base), (0.86, 11, _MANE.light)):
        yield (place(0, 0, path(lock, linear(lit, _MANE.deep), stroke=_MANE.dark, stroke_width=0.8), scale=scale,
                     rotate=turn + angle * 22.5) for angle in range(16))
    yield place(0, 1, _cat(_TAWNY, ORANGE), scale=0.92)


def tiger():
    ruff = path("M30-14L46 4L40 6L46 18L37 18L38 30L14 38Z", linear(WHITE, SILVER.deep))
    stripes = path("M0-34L17-33L0-29ZM0-26L13-25L0-21ZM35-18L27-23L32-25ZM37-4L22 4L36 3ZM35 9L24 12L31 17Z", _DARK)
    return place(0, 0, mirrored(ruff), _cat(ORANGE, GREEN, mirrored(ellipse(17, -11, 12, 9, _SKIN.light), stripes)),
                 scale=1.08)

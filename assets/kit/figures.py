"""Stars, chips, coins and emoji figures, placed by their centre."""

from functools import cache

from PIL import Image, ImageDraw, ImageFont

from kit.lettering import font_file
from kit.palette import GOLD, SILVER, VIOLET, WHITE, mix
from kit.surfaces import gloss, metal
from kit.svg import bitmap, circle, group, linear, path, place, polar, polygon, radial

_EMOJI_SIZE = 109  # The one size that the colour font holds.


def star_points(x, y, radius, waist=0.5, count=5):
    return [polar(x, y, radius * (waist if index % 2 else 1), 180 * index / count) for index in range(2 * count)]


def star(x, y, radius, material=GOLD, waist=0.5, count=5):
    """A star with lit and shaded facets."""
    points = star_points(x, y, radius, waist, count)
    facets = [polygon([(x, y), points[index - 1], point], material.dark if index % 2 else WHITE,
                      opacity=0.2 if index % 2 else 0.25) for index, point in enumerate(points)]
    return group(polygon(points, material.dark, stroke=material.dark, stroke_width=radius * 0.13),
                 polygon(points, linear(material.light, (0.4, material.base), (1, material.deep)),
                         stroke=mix(material.base, material.light, 0.5), stroke_width=radius * 0.05), facets)


def chip(x, y, radius, material=VIOLET, tilt=1, rotate=0):
    """A gaming chip: face on, or lying flatter as `tilt` goes from 1 to 0."""
    face = [circle(0, 0, 50, material.dark), circle(0, 0, 48, linear(material.light, material.base, material.deep)),
            circle(0, 0, 41, "none", stroke=linear(WHITE, SILVER.base), stroke_width=13, stroke_linecap="butt",
                   stroke_dasharray=16.1, stroke_dashoffset=8),
            circle(0, 0, 32, material.dark), circle(0, 0, 30, metal(SILVER)),
            circle(0, 0, 25, linear(SILVER.deep, SILVER.base, WHITE)), star(0, 1, 20, material)]
    return _disc(x, y, radius, face, material, tilt, rotate, stripes=True)


def coin(x, y, radius, material=GOLD, tilt=1, rotate=0):
    """A coin, with the same `tilt` as a chip."""
    field_edge = mix(material.deep, material.dark, 0.4)
    face = [circle(0, 0, 50, material.dark), circle(0, 0, 48, metal(material)),
            circle(0, 0, 38, linear(material.dark, material.light)),
            circle(0, 0, 35.5, radial(material.deep, field_edge, centre=(0.5, 0.65), radius=0.7)),
            star(0, 1.5, 28, material._replace(deep=material.base))]
    return _disc(x, y, radius, face, material, tilt, rotate, stripes=False)


def _disc(x, y, radius, face, material, tilt, rotate, stripes):
    thickness, ry = 17 * (1 - tilt * tilt) ** 0.5, 49 * tilt
    edge = tilt < 1 and [
        path(f"M-49 0v{thickness}a49 {ry} 0 0 0 98 0V0Z", stroke=material.dark, stroke_width=2,
             fill=linear(material.deep, (0.3, material.base), (0.7, material.deep), material.dark, to=(1, 0))),
        stripes and [path(f"M{left} {_rim_y(left, ry)}v{thickness - 1}L{right} {_rim_y(right, ry) + thickness - 1}"
                          f"v{1 - thickness}Z", SILVER.base) for left, right in ((-40, -28), (-9, 9), (28, 40))]]
    shine = path("M-45 -8A46 46 0 0 1 43 -16Q0 -22 -45 -8", gloss(0.45))
    return place(x, y, edge, place(0, 0, face, shine, scale=(1, tilt)), scale=radius / 50, rotate=rotate)


def _rim_y(x, ry):
    return ry * (1 - (x / 49) ** 2) ** 0.5


def stack(token, x, y, radius, count, **options):
    """A pile of `chip` or `coin`; (x, y) is the centre of the lowest."""
    return group(token(x + radius * 0.04 * (level * 7 % 3 - 1), y - level * radius * 0.3, radius, tilt=0.45, **options)
                 for level in range(count))


@cache
def emoji_image(glyph):
    """The glyph as a Pillow image without margins."""
    image = Image.new("RGBA", (2 * _EMOJI_SIZE, 2 * _EMOJI_SIZE))
    font = ImageFont.truetype(font_file("Noto Color Emoji"), _EMOJI_SIZE)
    ImageDraw.Draw(image).text((8, 8), glyph, font=font, embedded_color=True)
    if not image.getbbox():
        raise ValueError(f"the emoji font has no {glyph!r}")
    # Drawn on transparent black, the edges came out multiplied by their alpha.
    image = Image.frombytes("RGBa", image.size, image.tobytes()).convert("RGBA")
    return image.crop(image.getbbox())


def emoji(glyph, x, y, size, rotate=0, flip=False, **attributes):
    """A colour glyph whose longer side is `size`. Good up to about 200."""
    image = emoji_image(glyph)
    w, h = (side * size / max(image.size) for side in image.size)
    if size > max(image.size):
        image = image.resize((round(w), round(h)), Image.LANCZOS)
    return place(x, y, bitmap(image, -w / 2, -h / 2, w, h), scale=(-1 if flip else 1, 1), rotate=rotate, **attributes)

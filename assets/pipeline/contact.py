"""A contact sheet: many pictures with their names, for looking at."""

from PIL import Image, ImageDraw

from pipeline import formats

_WIDTH, _GAP, _CAPTION_HEIGHT, _LETTER_WIDTH = 1800, 10, 14, 6
_LARGEST = (880, 660)
_GROUND, _BOUNDS = "#4a4660", "#56526e"


def write(target, files):
    pictures = [(file.name, _open(file)) for file in files if file.suffix in (".png", ".ccz")]
    pictures.sort(key=lambda named: named[1].height)
    cells = [(max(image.width, len(name) * _LETTER_WIDTH), image.height + _CAPTION_HEIGHT) for name, image in pictures]
    corners, height = formats.shelve(cells, _WIDTH, _GAP)
    sheet = Image.new("RGBA", (_WIDTH, height), _GROUND)
    for (name, image), (x, y) in zip(pictures, corners):
        sheet.paste(Image.alpha_composite(Image.new("RGBA", image.size, _BOUNDS), image), (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height + 1), name)
    sheet.save(target)


def _open(file):
    image = Image.open(file).convert("RGBA") if file.suffix == ".png" else formats.read_texture(file.read_bytes())
    image.thumbnail(_LARGEST)
    return image

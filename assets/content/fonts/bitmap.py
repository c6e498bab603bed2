"""Turns show lettering into a bitmap font."""

import math
from dataclasses import dataclass
from itertools import product

from kit.lettering import DISPLAY, Face, cap_height, lettering, text_width
from kit.palette import GOLD, INK, WHITE, Material
from kit.svg import place, rect
from pipeline import formats
from pipeline.render import render

_DENSITY = 2
_COLUMNS = 8


@dataclass(frozen=True)
class BitmapFont:
    letters: str
    size: int  # The height of a line, in whose middle the capitals stand.
    material: Material = GOLD
    outline: str = INK
    outline_share: float = 0.075  # Of the size.
    edge: str | None = WHITE
    face: Face = DISPLAY
    fit: tuple | None = None  # A text and the width that it may take; all letters are narrowed to suit.
    drop: int = 0  # How far below the middle the capitals stand.
    solid_space: bool = False  # Hides what is behind the words, such as a rim that would read as a hyphen.

    def files(self, page_name):
        """The description and the page."""
        glyphs = dict(self._glyphs())
        page, places = formats.pack({letter: image for letter, (image, _) in glyphs.items()})
        lines = [f"common lineHeight={self.size * _DENSITY} density={_DENSITY}", f'page file="{page_name}"']
        for letter, (_, (left, top)) in glyphs.items():
            box = " ".join(f"{key}={value}" for key, value in places[letter].items())
            lines.append(f"char id={ord(letter)} {box} xoffset={left} yoffset={top} "
                         f"xadvance={self._pixels(self._width(letter))}")
        return "\n".join([*lines, *self._kerning(), ""]), formats.png(page)

    def _width(self, words):
        """With enough room after each letter that the next one's outline does not cover it."""
        return text_width(words, self.size, self.face) + len(words) * self.size * self.outline_share * 0.8

    def _narrowing(self):
        return min(1, self.fit[1] / self._width(self.fit[0])) if self.fit else 1

    def _pixels(self, width):
        return math.floor(width * self._narrowing() * _DENSITY)

    def _kerning(self):
        for first, second in product(filter(str.isalpha, self.letters), repeat=2):
            amount = self._pixels(0.6 * (self._width(first + second) - self._width(first) - self._width(second)))
            if amount < -1:
                yield f"kerning first={ord(first)} second={ord(second)} amount={amount}"

    def _glyphs(self):
        """Yields each letter with its picture and that picture's offset. All are drawn at once, in a grid."""
        cell = 3 * self.size * _DENSITY // 2
        corners = [(index % _COLUMNS * cell, index // _COLUMNS * cell) for index in range(len(self.letters))]
        drawing = [place(x + cell // 2, y + cell // 2, self._draw(letter),
                         scale=(_DENSITY * self._narrowing(), _DENSITY))
                   for letter, (x, y) in zip(self.letters, corners)]
        grid = render((_COLUMNS * cell, corners[-1][1] + cell), drawing)
        for letter, (x, y) in zip(self.letters, corners):
            image = grid.crop((x, y, x + cell, y + cell))
            box = image.getbbox() or (0, 0, 1, 1)
            left = box[0] - cell // 2 + self._pixels(self._width(letter)) // 2
            yield letter, (image.crop(box), (left, box[1] - cell // 2 + (self.size // 2 + self.drop) * _DENSITY))

    def _draw(self, letter):
        if letter == " " and self.solid_space:
            w, h = self._width(letter) + 1, cap_height(self.size, self.face)
            return rect(-w / 2, -h / 2, w, h, self.outline)
        return lettering(letter, 0, 0, self.size, self.material, self.face, outline=self.outline,
                         outline_width=self.size * self.outline_share, edge=self.edge)

"""Turns drawings into pixels."""

import io

from PIL import Image

from kit import svg
from pipeline.programs import run


def render(size, drawing):
    """An RGBA image of SVG elements. A ready image passes through, provided that it has the declared size."""
    if not isinstance(drawing, Image.Image):
        drawing = Image.open(io.BytesIO(run("rsvg-convert", stdin=svg.document(*size, drawing).encode())))
    if drawing.size != tuple(size):
        raise ValueError(f"the picture is {drawing.size}, but was declared as {size}")
    return drawing.convert("RGBA")

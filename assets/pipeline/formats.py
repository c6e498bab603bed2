"""Writers of the file forms in FORMATS.md."""

import io
import json
import math
import plistlib
import struct
import zlib

from PIL import Image

_TEXTURE_MAGIC = b"LTEX"
_TEXTURE_HEADER = struct.Struct("<4sII")
_GUTTER = 2  # Keeps the neighbours out of a filtered frame.


def png(image):
    stream = io.BytesIO()
    image.save(stream, "PNG", compress_level=3)
    return stream.getvalue()


def texture(image):
    return _TEXTURE_HEADER.pack(_TEXTURE_MAGIC, *image.size) + zlib.compress(image.tobytes())


def read_texture(data):
    _, *size = _TEXTURE_HEADER.unpack_from(data)
    return Image.frombytes("RGBA", size, zlib.decompress(data[_TEXTURE_HEADER.size:]))


def plist(values):
    return plistlib.dumps(values, sort_keys=False)


def layout(tree):
    return json.dumps(tree, indent=1)


def shelve(sizes, width, gap):
    """Lays boxes out in rows. Returns the top-left corner of each, and the height of the whole."""
    corners, x, y, bottom = [], gap, gap, 0
    for w, h in sizes:
        if x + w + gap > width:
            x, y = gap, bottom
        corners.append((x, y))
        x, bottom = x + w + gap, max(bottom, y + h + gap)
    return corners, bottom


def pack(images):
    """Puts named images on one page. Returns the page, and each name's x, y, width and height."""
    sizes = [image.size for image in images.values()]
    width = math.ceil(math.sqrt(len(sizes))) * (max(w for w, _ in sizes) + _GUTTER) + _GUTTER
    corners, height = shelve(sizes, width, _GUTTER)
    page, places = Image.new("RGBA", (width, height)), {}
    for (name, image), (x, y) in zip(images.items(), corners):
        page.paste(image, (x, y))
        places[name] = {"x": x, "y": y, "width": image.width, "height": image.height}
    return page, places


def sheet(texture_name, frames):
    """The frame list and the texture of a sheet of named images."""
    page, places = pack(frames)
    return plist({"texture": texture_name, "frames": places}), texture(page)

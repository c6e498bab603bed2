"""The wrapped box that stands for a prize."""

from kit.palette import BLACK, GOLD, WHITE
from kit.relief import ball, rounded
from kit.svg import circle, linear, mirrored, path, place


def gift(x, y, size, material, band=GOLD):
    """Seen corner on; `size` is its height with the bow."""
    def side(light, dark):
        return [path("M0-2L38-14V32L0 49Z", linear(light, dark)),
                (circle(*dot, 2.2, WHITE, opacity=0.35) for dot in ((7, 22), (8, 37), (31, 12), (32, 26))),
                path("M14-6L25-10V38L14 43Z", linear(band.base, band.deep)),
                path("M0 12L38-2V4L0 18Z", BLACK, opacity=0.3), path("M0-3L43-17V-3L0 13Z", linear(light, dark)),
                path("M16-8L28-12V2.5L16 7Z", linear(band.light, band.deep))]

    loop = [path("M0-20C10-58 44-50 32-30Q22-18 0-20", rounded(band), stroke=band.dark, stroke_width=0.8),
            path("M5-22C16-38 30-36 26-29Q18-22 5-22", band.dark, opacity=0.7)]
    return place(x, y, side(material.base, material.dark),
                 place(0, 0, side(material.light, material.deep), scale=(-1, 1)),
                 path("M0-3L43-17L0-29L-43-17Z", linear(material.base, material.light)),
                 mirrored(path("M16-8L28-12L-16-25L-27-21Z", band.base)),
                 mirrored(loop), ball(0, -21, 7, band), scale=size / 100)

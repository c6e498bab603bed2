"""The pages that show each pay line's route, in the colour that the game draws it in."""

from content.help.page import PAGE_SIZE, card, cells, page
from kit.lettering import DISPLAY, text
from kit.palette import GOLD, VIOLET, WHITE, alpha, from_rgb, mix
from kit.svg import line, rect
from pipeline.registry import Folder
from pipeline.rules import RULES

slots = Folder("images/SlotCommon")

COLUMNS = {10: 5, 20: 5, 30: 6}  # By the number of lines.


def route(x, y, w, h, pay_line):
    """A small picture of the reels with the line across them."""
    across, down, color = w / RULES.reel_count, h / RULES.row_count, from_rgb(pay_line.rgb)
    points = []
    for reel, lit_row in enumerate(pay_line.rows):
        left = x + reel * across
        points.append(f"{left + across / 2} {y + h - (lit_row + 0.5) * down}")
        yield (rect(left + 1, y + h - (row + 1) * down + 1, across - 2, down - 2,
                    color if row == lit_row else alpha(VIOLET.light, 0.2), 2.5) for row in range(RULES.row_count))
    course = "M" + "L".join(points)
    yield line(course, color, down / 3.6), line(course, mix(color, WHITE, 0.85), down / 9)


def numbered(x, y, w, h, pay_line):
    """The number stands above the route on a tall card, and beside it on a wide one."""
    number, box = (((x + w / 2, y + 30, 34), (x + 8, y + 58, w - 16, h - 74)) if h > w else
                   ((x + 17, y + h / 2, 20), (x + 33, y + 6, w - 39, h - 12)))
    return card(x, y, w, h), text(str(pay_line.id), *number, GOLD.base, DISPLAY), route(*box, pay_line)


def lines_page(w, h, count):
    columns = COLUMNS[count]
    yield page(f"{count} Pay Lines", "Each active line pays its run from the left reel. The wins of all lines add up.")
    yield (numbered(*box, pay_line) for box, pay_line in zip(cells(*[columns] * (count // columns)), RULES.pay_lines))


for line_count in sorted({each.theme.line_count for each in RULES.machines}):
    slots.picture(f"slot-paytable-line-{line_count}.png", PAGE_SIZE, lines_page, line_count)

"""The season popup: a page of prizes and a page with the ranking, and the rows of both."""

from content.common.profile import silhouette
from kit import dialog
from kit.layout import LEFT, RIGHT, label, layout, node, sprite
from kit.lettering import DISPLAY, text
from kit.light import glow
from kit.palette import GOLD, NIGHT, ORANGE, PINK, VIOLET, WHITE, alpha
from kit.prizes import trophy
from kit.surfaces import framed, gloss
from kit.svg import linear, rect
from pipeline.registry import Folder

arena = Folder("images/ArenaGameHall")

SIZE, PAGE_SIZE, ROW_SIZE = (820, 540), (700, 440), (680, 56)
PAGE_BOTTOM = -224
RANK_X, CHIPS_X, COINS_X = -268, -110, 150
AVATAR_X, NAME_X, POINTS_X = -168, -138, 316


@arena.picture("season-bg.png", SIZE)
def panel(w, h):
    yield dialog.backdrop(w, h)
    yield dialog.well((w - PAGE_SIZE[0]) / 2, h / 2 - PAGE_BOTTOM - PAGE_SIZE[1], *PAGE_SIZE)


def row(w, h, material, edge):
    yield rect(1, 1, w - 2, h - 2, linear(material.base, material.deep), 12, stroke=edge, stroke_width=1.5)
    yield rect(3, 3, w - 6, h / 2 - 3, gloss(0.2), 10)
    yield rect(w / 2 + RANK_X - 62, 8, 124, h - 16, alpha(material.dark, 0.75), 10)


arena.picture("season-row.png", ROW_SIZE, row, VIOLET, alpha(VIOLET.light, 0.6))
arena.picture("season-own-row.png", ROW_SIZE, row, ORANGE._replace(base=ORANGE.deep, deep=ORANGE.dark), GOLD.base)
arena.picture("season-avatar.png", (35, 35), silhouette)
arena.picture("season-avatar-frame.png", (41, 41), lambda w, h: framed(0, 0, w, h, NIGHT.deep, 4, rim_width=2.2))


def captions(w, y, *columns):
    return [text(words, w / 2 + x, y, 18, GOLD.light, DISPLAY, anchor) for words, x, anchor in columns]


@arena.picture("season-header.png", (680, 90))
def header(w, h):
    yield framed(0, 0, w, 62, linear(PINK.deep, PINK.dark), 14, rim_width=2)
    yield rect(4, 4, w - 8, 27, gloss(0.25), 11)
    yield ([glow(x, 31, 40, GOLD.base, 0.5, ry=28), trophy(x, 31, 48)] for x in (72, w - 72))
    yield text("Season ends in", w / 2 + 6, 30, 30, anchor="end")
    yield captions(w, 81, ("RANK", RANK_X, "middle"), ("CHIPS", CHIPS_X + 26, "start"),
                   ("COINS", COINS_X + 26, "start"))


@arena.picture("season-ranking.png", PAGE_SIZE)
def ranking_page(w, h):
    """The hint at the foot is covered by the player's own row, once there is one."""
    yield captions(w, 20, ("RANK", RANK_X, "middle"), ("PLAYER", NAME_X, "start"), ("CHIPS WON", POINTS_X, "end"))
    yield dialog.divider(w / 2, h - 71, w)
    yield text("Win chips at this table to enter the ranking", w / 2, h - 36, 23, VIOLET.light)


def rank_labels(prefix):
    return [label(f"{prefix}RankBig", (RANK_X, 0), "", 30, GOLD.base, maxWidth=112),
            label(f"{prefix}RankSmall", (RANK_X, 0), "", 23, GOLD.base, maxWidth=112, visible=False)]


def ranking_row():
    return [sprite("rankItemBg", (0, 0), "season-row.png"),
            sprite("rankSelfItemBg", (0, 0), "season-own-row.png", visible=False), *rank_labels("rank"),
            sprite("avatarFrame", (AVATAR_X, 0), "season-avatar-frame.png"),
            sprite("playerAvatar", (AVATAR_X, 0), "season-avatar.png"),
            label("playerName", (NAME_X, 0), "", 26, anchor=LEFT, maxWidth=270),
            label("pointCount", (POINTS_X, 0), "", 26, GOLD.light, anchor=RIGHT, maxWidth=170)]


arena.layout("RankListItemNode.csb", lambda: layout(ranking_row()))


@arena.layout("RuleListItemNode.csb")
def prize_row():
    prizes = ([sprite(f"{name}Icon", (x, 0), picture),
               label(f"{name}Count", (x + 26, 0), "", 26, color, anchor=LEFT, maxWidth=width)]
              for name, x, picture, color, width in (("chip", CHIPS_X, "silver-mid.png", WHITE, 200),
                                                     ("coin", COINS_X, "gold-mid.png", GOLD.light, 145)))
    return layout(sprite("ruleItemBg", (0, 0), "season-row.png"), rank_labels("rule"), *prizes)


@arena.layout("RuleListHeaderNode.csb")
def prize_header():
    return layout(sprite("bg", (0, 0), "season-header.png"),
                  label("remainTimeValue", (20, 15), "", 32, GOLD.base, anchor=LEFT, maxWidth=200))


def page(name, *children):
    return node(name, (0, 0), *children, kind="panel", size=PAGE_SIZE)


@arena.layout("ArenaSlotDetailNode.csb")
def season():
    w, h = PAGE_SIZE
    prizes = page("rulePanel", node("rulePanelList", (10, 8), kind="listView", size=(ROW_SIZE[0], h - 10)))
    ranking = page("rankPanel", sprite("rankCaptions", (w / 2, h / 2), "season-ranking.png"),
                   node("rankPanelList", (10, 76), kind="listView", size=(ROW_SIZE[0], h - 112)),
                   node("selfRankItem", (w / 2, 36), ranking_row(), visible=False))
    return layout(sprite("bg", (0, 0), "season-bg.png"), dialog.title("SEASON", SIZE),
                  node("pageView", (-w / 2, PAGE_BOTTOM), prizes, ranking, kind="pageView", size=PAGE_SIZE),
                  dialog.page_arrows(w / 2 + 36), dialog.page_dots(["rulePanelDot", "rankPanelDot"], -244),
                  dialog.close_button(SIZE))

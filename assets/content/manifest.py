"""What the loading screen preloads for each scene: the sheets that it needs, its backdrops, and the pictures that
would stall a frame if they were decoded when a dialog opens or a win begins."""

from xml.etree import ElementTree

from pipeline.registry import Folder, content_files, declared_paths
from pipeline.rules import RULES

HALO = "ChipsHalo.pvr.ccz"  # Its frames reach the cache in no other way.
WIN_GLOW = "hechengzhuangtai.xml"
DIALOGS = ["alphabet-export.png", "ribbon.png", "amount.png", "figures.png", "store-bg.png", "lv-bg.png"]
HALL = ["special-offer-bg.png", "bmfont-win-num-export.png", "store-c*-[2-6].png", "title-ribbon.png"]
PLAYING = [WIN_GLOW, "bmfont-win-label-export.png", "levelup-halo.png", "help-bg.png"]
MACHINE = [HALO, "bmfont-win-num-export.png", "times-num-export.png", "chip-boom.png", "bonus-stage.png",
           "bonus-rays.png", "bonus-title.png", "bonus-box-light.png"]
TABLE = ["arena-table.png", "N-[GYRP]-export.png", "GS-BG-0?.png", "youwin-0[23].png", "lose-0[45].png"]
TYPES = {".png": "png", ".ccz": "pvr", ".xml": "armature"}


def scenes():
    """Yields the id, the name and the file patterns of each scene."""
    yield 1, "Login", ["login-*.png"]
    yield 100, "GameHall", [HALO, "background.png", *DIALOGS, *HALL]
    yield 101, "ArenaGameHall", ["background.png", *DIALOGS, "season-bg.png", "season-ranking.png"]
    for machine in RULES.machines:
        world = [f"{machine.theme.prefix}-{part}" for part in ("symbols.pvr.ccz", "bg.png", "table.png")]
        name, extra = ("Arena", TABLE) if machine.is_arena else ("Machine", MACHINE)
        yield machine.id, f"{machine.theme.title} {name}", [*world, *DIALOGS, *PLAYING, *extra]


def matching(pattern):
    paths = [path for path in declared_paths() if path.match(pattern)]
    if not paths:
        raise ValueError(f"no resource is called {pattern}")
    return paths


@Folder(".").file("SlotMachineConfig.xml", sources=content_files())
def manifest():
    root = ElementTree.Element("configs")
    for scene_id, name, patterns in scenes():
        config = ElementTree.SubElement(root, "config", id=str(scene_id), name=name)
        for pattern in patterns:
            for path in matching(pattern):
                ElementTree.SubElement(config, "file", type=TYPES[path.suffix], preload="1").text = path.name
    ElementTree.indent(root)
    return ElementTree.tostring(root, "unicode") + "\n"

"""What the loading screen preloads for each scene: the sheets that it needs, and its largest pictures."""

from xml.etree import ElementTree

from pipeline.registry import Folder, content_files, declared_paths
from pipeline.rules import RULES

HALO = "ChipsHalo.pvr.ccz"  # Its frames reach the cache in no other way.
WIN_GLOW = "hechengzhuangtai.xml"
TYPES = {".png": "png", ".ccz": "pvr", ".xml": "armature"}


def scenes():
    """Yields the id, the name and the file patterns of each scene."""
    yield 1, "Login", ["login-*.png"]
    yield 100, "GameHall", [HALO, "background.png", "slot-icon-*-bg.png"]
    yield 101, "ArenaGameHall", ["background.png", "pvp-bg-0?.png"]
    for machine in RULES.machines:
        world = [f"{machine.theme.prefix}-{part}" for part in ("symbols.pvr.ccz", "bg.png", "table.png")]
        name, extra = ("Arena", "arena-table.png") if machine.is_arena else ("Machine", HALO)
        yield machine.id, f"{machine.theme.title} {name}", [*world, WIN_GLOW, extra]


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

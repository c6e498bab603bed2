"""The armature on a winning symbol: a golden border that breathes, with sparks running round it."""

from content.worlds.world import SYMBOL_SIZE
from kit.light import neon_frame, sparkle
from kit.palette import GOLD
from kit.svg import element
from pipeline.registry import Folder

NAME = "hechengzhuangtai"
DURATION = 0.8
REACH = 68  # Of the sparks, from the centre.
CORNERS = ((-REACH, REACH), (REACH, REACH), (REACH, -REACH), (-REACH, -REACH))

folder = Folder(f"armature/{NAME}")
sheet = folder.sheet(NAME)
sheet.picture("win-border.png", (SYMBOL_SIZE, SYMBOL_SIZE), neon_frame)
sheet.picture("win-spark.png", (48, 48), lambda w, h: sparkle(w / 2, h / 2, w / 2 - 1, GOLD.light))


def track(bone, *keys):
    """The keys are spread evenly over the cycle."""
    return element("track", (element("key", time=DURATION * index / (len(keys) - 1), **key)
                             for index, key in enumerate(keys)), bone=bone)


def spark_track(side):
    """Each spark runs along one side, and so ends where the next begins."""
    (x, y), (to_x, to_y) = CORNERS[side - 1], CORNERS[side]
    return track(f"spark{side}", {"x": x, "y": y, "scale": 0.5},
                 {"x": (x + to_x) / 2, "y": (y + to_y) / 2, "scale": 1, "rotation": 90},
                 {"x": to_x, "y": to_y, "scale": 0.5, "rotation": 180})


@folder.file(f"{NAME}.xml")
def armature():
    sides = range(len(CORNERS))
    bones = [element("bone", name="border", frame="win-border.png", additive="false"),
             (element("bone", name=f"spark{side}", frame="win-spark.png", additive="false") for side in sides)]
    bright, faint = {"opacity": 255, "scale": 1}, {"opacity": 170, "scale": 0.97}
    breath = track("border", bright, faint, bright)
    animation = element("animation", breath, map(spark_track, sides), name=NAME, duration=DURATION)
    return element("armatures", element("armature", bones, animation, name=f"{NAME}/asd64712"))

"""The four worlds, in the order of the hall."""

from content.worlds.cavern.scenery import WORLD as CAVERN
from content.worlds.classic.scenery import WORLD as CLASSIC
from content.worlds.jungle.scenery import WORLD as JUNGLE
from content.worlds.sky.scenery import WORLD as SKY

WORLDS = (CLASSIC, SKY, JUNGLE, CAVERN)

"""The game's rules, with the fields that PrintRules.cpp prints: `RULES.machines[0].theme.pays`."""

import json
from types import SimpleNamespace

RULES = SimpleNamespace()


def load(path):
    vars(RULES).update(vars(json.loads(path.read_text(), object_hook=lambda fields: SimpleNamespace(**fields))))


def machine(machine_id):
    return next(each for each in RULES.machines if each.id == machine_id)

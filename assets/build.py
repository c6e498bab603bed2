"""Builds LumoraStar's resources from the modules under content/. README.md tells how to add one."""

import argparse
import sys
from fnmatch import fnmatch
from pathlib import Path

from pipeline import contact, registry, rules, runner


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="*", help="build only these: a module or package under content/ "
                        "(hall.store, hall), or a pattern for file names ('spin*')")
    parser.add_argument("--output", type=Path, required=True, help="the resource folder")
    parser.add_argument("--rules", type=Path, required=True, help="what lumora-print-rules printed")
    parser.add_argument("--stamps", type=Path, help="remembers what is up to date; without it all is built afresh")
    parser.add_argument("--contact", type=Path, help="also write a contact sheet of the chosen pictures")
    return parser.parse_args()


def is_chosen(resource, choice):
    in_module = f"{resource.module}.".startswith(f"content.{choice}.")
    return in_module or any(fnmatch(path.name, choice) for path in resource.paths)


def choose(resources, choices):
    for choice in choices:
        if not any(is_chosen(resource, choice) for resource in resources):
            sys.exit(f"error: no module or resource is called {choice}")
    return [resource for resource in resources if not choices or any(is_chosen(resource, c) for c in choices)]


def main():
    arguments = parse_arguments()
    rules.load(arguments.rules)
    resources = choose(registry.discover(), arguments.only)
    failures = runner.build(resources, arguments.output, arguments.stamps)
    if failures:
        sys.exit("\n".join(failures))
    if arguments.contact:
        contact.write(arguments.contact, [arguments.output / path for each in resources for path in each.paths])


if __name__ == "__main__":
    main()

"""Where the modules under content/ declare what they make. Declaring is cheap; the making comes later, if at all.

Every declaring method takes the function that makes the resource and any further arguments for it. Called without
the function, it is a decorator:

    common = Folder("images/Common")
    common.picture("gold-big.png", (60, 60), draw_coin, GOLD)

    @common.picture("close.png", (56, 56))
    def close(w, h):
        yield ...
"""

import importlib
import inspect
from dataclasses import dataclass
from functools import partial
from pathlib import Path, PurePath
from typing import Callable

from pipeline import formats
from pipeline.render import render

ASSETS = Path(__file__).resolve().parent.parent

_resources = []


@dataclass(frozen=True)
class Resource:
    paths: tuple  # Below the resource folder.
    make: Callable  # Returns the bytes or the text of each path.
    module: str
    sources: tuple  # The files that it reads, beside its module and whatever that imports.


def discover():
    """Imports every module under content/, and returns what they declared."""
    for file in content_files():
        importlib.import_module(".".join(file.relative_to(ASSETS).with_suffix("").parts))
    return _resources


def content_files():
    return sorted((ASSETS / "content").rglob("*.py"))


def declared_paths():
    return [path for resource in _resources for path in resource.paths]


def _declaring_module():
    frame = inspect.currentframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_globals["__name__"]


def _declare(add, function, arguments):
    def decorator(decorated):
        add(lambda *leading: decorated(*leading, *arguments))
        return decorated

    return decorator(function) if function else decorator


class Folder:
    def __init__(self, path):
        self._path = PurePath(path)

    def files(self, names, make=None, *arguments, sources=()):
        """Files that are made together: `make(*arguments)` returns the bytes or the text of each."""
        return _declare(partial(self._add, names, sources), make, arguments)

    def file(self, name, make=None, *arguments, sources=()):
        """`make(*arguments)` returns the file's bytes or text."""
        return _declare(lambda bound: self._add([name], sources, lambda: [bound()]), make, arguments)

    def picture(self, name, size, draw=None, *arguments):
        """`draw(w, h, *arguments)` returns or yields SVG elements, or returns a Pillow image of that size."""
        return _declare(lambda bound: self.file(name, lambda: formats.png(render(size, bound(*size)))), draw, arguments)

    def layout(self, name, make=None, *arguments):
        """`make(*arguments)` returns what kit.layout.layout() does."""
        return _declare(lambda bound: self.file(name, lambda: formats.layout(bound())), make, arguments)

    def sheet(self, stem):
        """Declares `stem`.plist and `stem`.pvr.ccz; the frames are declared on the result."""
        sheet, texture = Sheet(), f"{stem}.pvr.ccz"
        self.files([f"{stem}.plist", texture], lambda: formats.sheet(texture, sheet.render()))
        return sheet

    def _add(self, names, sources, make):
        paths = tuple(self._path / name for name in names)
        for path in set(paths) & set(declared_paths()):
            raise ValueError(f"{path} is declared twice")
        _resources.append(Resource(paths, make, _declaring_module(), tuple(sources)))


class Sheet:
    def __init__(self):
        self._frames = {}

    def picture(self, name, size, draw=None, *arguments):
        """One frame, declared like a folder's picture."""
        return _declare(lambda bound: self._frames.update({name: (size, bound)}), draw, arguments)

    def render(self):
        return {name: render(size, draw(*size)) for name, (size, draw) in self._frames.items()}

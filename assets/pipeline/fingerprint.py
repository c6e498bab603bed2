"""Tells whether anything that a resource is made from has changed."""

import ast
import hashlib
from functools import cache
from pathlib import Path

from pipeline.registry import ASSETS
from pipeline.rules import RULES


def fingerprint(resource):
    files = _module_files(resource.module) | {Path(source) for source in resource.sources}
    digests = [_digest(file) for file in sorted(files)]
    if _file_of("pipeline.rules") in files:
        digests.append(repr(RULES))
    return hashlib.sha256("".join(digests).encode()).hexdigest()


def _file_of(module):
    return ASSETS.joinpath(*module.split(".")).with_suffix(".py")


@cache
def _digest(file):
    return hashlib.sha256(file.read_bytes()).hexdigest()


@cache
def _module_files(module):
    """The module's file and those of ours that it imports, however indirectly."""
    file = _file_of(module)
    if not file.is_file():
        return frozenset()
    return frozenset({file}).union(*map(_module_files, _imports(file)))


def _imports(file):
    for statement in ast.parse(file.read_bytes()).body:
        if isinstance(statement, ast.Import):
            yield from (alias.name for alias in statement.names)
        elif isinstance(statement, ast.ImportFrom):
            yield statement.module
            yield from (f"{statement.module}.{alias.name}" for alias in statement.names)

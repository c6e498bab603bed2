"""Makes the resources that are out of date, on all cores."""

import json
import multiprocessing
import os
import traceback

from pipeline.fingerprint import fingerprint

_jobs = []  # Functions cannot be sent to a worker, so the workers inherit this list and are sent indices.


def build(resources, output, stamps_file=None):
    """Returns a message for each resource that failed."""
    stamps = json.loads(stamps_file.read_text()) if stamps_file and stamps_file.exists() else {}
    _jobs[:] = [(resource, output) for resource in resources if not _is_fresh(resource, output, stamps)]
    with multiprocessing.get_context("fork").Pool() as pool:
        failures = pool.map(_make, range(len(_jobs)), chunksize=1)
    for (resource, _), failure in zip(_jobs, failures):
        stamps[str(resource.paths[0])] = None if failure else fingerprint(resource)
    if stamps_file:
        _write(stamps_file, json.dumps(stamps, indent=1))
    print(f"Made {failures.count(None)} of {len(resources)} resources")
    return [failure for failure in failures if failure]


def _is_fresh(resource, output, stamps):
    exists = all((output / path).exists() for path in resource.paths)
    return exists and stamps.get(str(resource.paths[0])) == fingerprint(resource)


def _make(index):
    resource, output = _jobs[index]
    try:
        for path, content in zip(resource.paths, resource.make(), strict=True):
            _write(output / path, content)
    except Exception:  # Whatever went wrong, the others are still made and this one is reported by name.
        return f"{traceback.format_exc(limit=-4)}error: {resource.paths[0]} ({resource.module}) could not be made\n"
    return None


def _write(path, content):
    """Replaces the file in one step, so that a running game never reads half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(content.encode() if isinstance(content, str) else content)
    draft.replace(path)

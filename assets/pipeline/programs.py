"""Runs the outside programs that the build relies on."""

import subprocess


def run(*command, stdin=b""):
    """Returns what the program printed; its failure is the resource's."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout

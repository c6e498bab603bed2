"""Arranges a melody and its chords as a loop for a small band. Bars are in 4/4, and "|" stands between them."""

import re
from itertools import cycle
from typing import NamedTuple

from audio.samples import fold, mp3
from audio.score import note, play

_LOUDNESS = 0.13  # Well below the effects, which play over it.
_BEATS = 4
_LOWEST_BASS, _LOWEST_CHORD_NOTE = 33, 55
_ROOTS = dict(zip("C C# D Eb E F F# G Ab A Bb B".split(), range(12)))
_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "sus4": (0, 5, 7), "7": (0, 4, 7, 10), "m6": (0, 3, 7, 9),
              "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}


class Tune(NamedTuple):
    """The melody is played once by each of the `leads`, over the `band`, whose voices repeat for as long as needed.

    These may name the notes of the bar's chord: {r}, {t}, {f} and {o} are its root, third, fifth and octave in the
    bass, {c} is the whole chord, and {0} to {5} are its notes from the lowest up.
    """

    key: str
    tempo: int
    chords: str  # One for each bar.
    melody: str
    leads: tuple  # Voices, whose notes are left empty.
    band: tuple


def record(tune):
    chords, melody = tune.chords.split(), tune.melody.split("|")
    if len(chords) != len(melody):
        raise ValueError(f"{len(melody)} bars of melody have {len(chords)} chords")
    chords *= len(tune.leads)
    voices = [*_solos(tune.leads, melody), *(_accompany(voice, chords) for voice in tune.band)]
    return mp3(fold(play(voices, tune.tempo, tune.key), len(chords) * _BEATS * 60 / tune.tempo), _LOUDNESS)


def _solos(leads, melody):
    for turn, lead in enumerate(leads):
        rest = ["z8"] * len(melody)
        yield _with_bars(lead, rest * turn + melody + rest * (len(leads) - turn - 1))


def _accompany(voice, chords):
    return _with_bars(voice, map(_spell, cycle(voice.notes.split("|")), chords))


def _with_bars(voice, bars):
    return voice._replace(notes="".join(f"{bar.strip()}|\n" for bar in bars).strip())


def _spell(bar, chord):
    root_name, quality = re.fullmatch("([A-G][b#]?)(.*)", chord).groups()
    root, intervals = _ROOTS[root_name], _QUALITIES[quality]
    bass = [note(_at_or_above(_LOWEST_BASS, root) + interval) for interval in (*intervals[:3], 12)]
    close = sorted(_at_or_above(_LOWEST_CHORD_NOTE, root + interval) for interval in intervals)
    rising = (note(pitch + octave) for octave in (0, 12) for pitch in close)
    return bar.format(*rising, **dict(zip("rtfo", bass)), c=f"[{''.join(map(note, close))}]")


def _at_or_above(lowest, pitch):
    return lowest + (pitch - lowest) % 12

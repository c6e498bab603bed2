"""Plays voices written in ABC notation on General MIDI instruments. A note without a length is an eighth."""

import re
from array import array
from pathlib import Path
from tempfile import TemporaryDirectory
from typing import NamedTuple

from audio.samples import RATE
from pipeline.programs import run

_SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
_DRUM_CHANNEL = 10
_NOTE_NAMES = "=C ^C =D ^D =E =F ^F =G ^G =A ^A =B".split()
_MIDDLE_C = 60
_PAN, _REVERB = 10, 91  # MIDI controllers.
_COMPLAINT = re.compile("(?:Error|Warning)(?!.*Track).*")  # Voices may be of different lengths.


class Voice(NamedTuple):
    instrument: int | None  # None for the drum kit.
    notes: str
    velocity: int = 100
    pan: float = 0  # From -1, left, to 1.
    transpose: int = 0


def note(pitch):
    """The ABC spelling of a MIDI pitch, whatever the key."""
    octave, step = divmod(pitch - _MIDDLE_C, 12)
    name = _NOTE_NAMES[step]
    return name.lower() + "'" * (octave - 1) if octave > 0 else name + "," * -octave


def drum(key, steps, velocity=80):
    """A drum's voice, from one character for each sixteenth: "x" strikes, "." rests, and "|" ends a bar."""
    return Voice(None, steps.replace("x", f"{note(key)}/").replace(".", "z/"), velocity)


def play(voices, tempo, key="C", metre="4/4", reverb=55):
    """The sound of the voices, with its release. A bar of the wrong length is an error."""
    header = f"X:1\nM:{metre}\nL:1/8\nQ:1/4={tempo}\nK:{key}\n"
    with TemporaryDirectory() as folder:
        score, midi, raw = (Path(folder, f"score.{suffix}") for suffix in ("abc", "mid", "raw"))
        score.write_text(header + "".join(_staff(number, voice, reverb) for number, voice in enumerate(voices, 1)))
        complaints = _COMPLAINT.findall(run("abc2midi", score, "-o", midi).decode())
        if complaints:
            raise ValueError("\n".join(complaints))
        run("fluidsynth", "-niq", "--chorus=0", "-o", "synth.reverb.room-size=0.6", "-r", RATE, "-T", "raw",
            "-O", "float", "-F", raw, _SOUND_FONT, midi)
        return array("f", raw.read_bytes())


def _staff(number, voice, reverb):
    """Voices take the channel of their number, so those with an instrument must be among the first nine."""
    channel = _DRUM_CHANNEL if voice.instrument is None else number
    settings = (f"channel {channel}", f"program {voice.instrument or 0}", f"transpose {voice.transpose}",
                f"control {_PAN} {round(64 + 63 * voice.pan)}", f"control {_REVERB} {reverb}", "chordattack 0",
                f"beat {voice.velocity} {voice.velocity - 4} {voice.velocity - 12} 1")
    return f"V:{number}\n" + "".join(f"%%MIDI {setting}\n" for setting in settings) + f"{voice.notes}\n"

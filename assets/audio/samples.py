"""Sound as arrays of interleaved stereo floats, and what is done to it on the way to an MP3 file."""

import math
import operator
from array import array
from pathlib import Path
from tempfile import TemporaryDirectory

from pipeline.programs import run

RATE = 44100
CHANNELS = 2

_RAW = ("-t", "f32", "-r", RATE, "-c", CHANNELS)
_CEILING = 0.79  # -2 dB, which leaves room for the encoder's overshoot.
_LOUDNESS_WINDOW = 0.1


def span(seconds):
    """The number of floats in that time."""
    return round(seconds * RATE) * CHANNELS


def silence(seconds):
    return array("f", [0]) * span(seconds)


def synthesise(recipe):
    """What sox's `synth` makes of the recipe, which may go on with further effects. Its noise is the same each time."""
    return array("f", run("sox", "-R", "-r", RATE, "-n", *_RAW, "-", "synth", *recipe.split()))


def process(sound, effects):
    return array("f", run("sox", "-R", *_RAW, "-", *_RAW, "-", *effects.split(), stdin=sound.tobytes()))


def peak(sound):
    return max(max(sound), -min(sound))


def loudness(sound):
    """The RMS of the loudest tenth of a second."""
    window = span(_LOUDNESS_WINDOW)
    return max(math.hypot(*sound[start:start + window]) for start in range(0, len(sound), window // 2)) / window ** 0.5


def mix(seconds, sounds):
    """The sum of the sounds, cut or padded to that length."""
    total = silence(seconds)
    for sound in sounds:
        _add(total, sound)
    return total


def fold(sound, seconds):
    """A loop of that length: whatever rings on past its end is heard over its start."""
    loop = (sound + silence(seconds))[:span(seconds)]
    for start in range(len(loop), len(sound), len(loop)):
        _add(loop, sound[start:start + len(loop)])
    return loop


def _add(total, sound):
    shared = min(len(total), len(sound))
    total[:shared] = array("f", map(operator.add, total[:shared], sound))


def mp3(sound, target_loudness, level=1):
    """Encodes the sound as near to the loudness as its peaks allow, and then scaled by `level`."""
    gain = level * min(target_loudness / loudness(sound), _CEILING / peak(sound))
    with TemporaryDirectory() as folder:
        # Only into a real file does lame write the header that lets a player drop the padding and loop without a gap.
        wave, encoded = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        run("sox", "-R", *_RAW, "-", "-b", 24, wave, "vol", gain, stdin=sound.tobytes())
        run("lame", "--quiet", "--noreplaygain", "-V", 3, "-q", 7, wave, encoded)
        return encoded.read_bytes()

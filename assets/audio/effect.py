"""Sound effects, as layers that are played from notes or synthesised. Each layer peaks at its own `gain`."""

from audio.samples import fold, mix, mp3, peak, process, silence, synthesise
from audio.score import play
from pipeline.registry import Folder

_LOUDNESS = 0.2
_HEADROOM = 0.1  # Layers are mixed this low, so that their sum cannot clip.
_ATTACK = 0.002
_RELEASE_SHARE = 0.25


def effect(name, seconds, *arguments, level=1, loop=False):
    """Declares sound-`name`.mp3. Decorates a function that takes the `arguments` and yields the layers."""
    def declare(layers):
        finish = _looped if loop else _eased
        Folder("sounds").file(f"sound-{name}.mp3", lambda: mp3(finish(seconds, layers(*arguments)), _LOUDNESS, level))
        return layers

    return declare


def notes(eighth, *voices, at=0, gain=1):
    """Voices without bars, in which an eighth lasts `eighth` seconds."""
    return _layer(play(voices, round(30 / eighth), metre="none"), at, gain)


def synth(recipe, at=0, gain=1):
    return _layer(synthesise(recipe), at, gain)


def ping(seconds, pitch, **placing):
    """A struck tone that dies away. `pitch` is in hertz, or a glide such as "200/80"."""
    return synth(f"{seconds} sine {pitch} {_decay(seconds)}", **placing)


def hiss(seconds, band, **placing):
    """A burst of noise within a band of hertz such as "2000-6000"."""
    return synth(f"{seconds} whitenoise vol 0.3 sinc {band} {_decay(seconds)}", **placing)


def whoosh(rise, fall, band, **placing):
    return synth(f"{rise + fall} pinknoise vol 0.3 sinc {band} flanger 2 6 40 80 1.5 fade h {rise} -0 {fall}",
                 **placing)


def clink(pitch, at=0, gain=1):
    """The layers of one chip striking another."""
    for ratio, seconds, share in ((1, 0.22, 1), (1.51, 0.16, 0.6), (2.27, 0.1, 0.4)):
        yield ping(seconds, pitch * ratio, at=at, gain=gain * share)
    yield hiss(0.03, "3000-9000", at=at, gain=gain * 0.6)


def _decay(seconds):
    # A logarithmic fade would lose 100 dB at an even pace; two straight ones leave a sound more body.
    return f"fade t 0.001 -0 {seconds - 0.002} fade t 0 -0 {seconds - 0.002}"


def _layer(sound, at, gain):
    return silence(at) + process(sound, f"vol {_HEADROOM * gain / peak(sound)}")


def _eased(seconds, layers):
    return process(mix(seconds, layers), f"highpass 30 fade h {_ATTACK} {seconds} {seconds * _RELEASE_SHARE}")


def _looped(seconds, layers):
    return mix(seconds, (fold(layer, seconds) for layer in layers))

"""A small synthesiser. A sound is a numpy array of samples, or two rows of them for stereo."""
import numpy as np

RATE = 44100
_random = np.random.default_rng(0)


def seed(value):
    global _random
    _random = np.random.default_rng(value)


def chance(low, high):
    return _random.uniform(low, high)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def pitch(note):
    """The frequency of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def glide(start, end, seconds):
    """A value that moves evenly in ratio, as the ear expects of pitch."""
    return np.geomspace(start, end, len(clock(seconds)))


def _phase(frequency, seconds):
    return 2 * np.pi * np.cumsum(np.broadcast_to(frequency, clock(seconds).shape)) / RATE


def sine(frequency, seconds):
    return np.sin(_phase(frequency, seconds))


def saw(frequency, seconds, harmonics=12):
    """Built from its harmonics, which keeps it free of aliasing; fewer of them sound darker."""
    phase = _phase(frequency, seconds)
    audible = min(harmonics, int(RATE / 2 / np.max(frequency)))
    return sum(np.sin(k * phase) / k * (1 - (k - 1) / audible) for k in range(1, audible + 1))


def bell(frequency, seconds, ratio=2.0, brightness=1.5):
    """Frequency modulation that mellows as it dies away."""
    phase = _phase(frequency, seconds)
    shimmer = brightness * np.exp(-8 * clock(seconds) / seconds) * np.sin(ratio * phase)
    return struck(np.sin(phase + shimmer))


def noise(seconds, low, high):
    """Noise between two frequencies. It loops without a seam."""
    count = len(clock(seconds))
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    shape = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))
    sound = np.fft.irfft(np.fft.rfft(_random.standard_normal(count)) * shape, count)
    return sound / (3 * sound.std())


def sweep(start, end, seconds, bands=8):
    """Noise whose band travels from one frequency to another."""
    position = np.linspace(0, bands - 1, len(clock(seconds)))
    return sum(noise(seconds, centre * 0.7, centre * 1.4) * np.maximum(1 - abs(position - i), 0)
               for i, centre in enumerate(np.geomspace(start, end, bands)))


def fade(sound, rise, fall):
    time = np.arange(sound.shape[-1]) / RATE
    return sound * np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)


def struck(sound, damping=5.0):
    return fade(sound * np.exp(-damping * np.linspace(0, 1, sound.shape[-1])), 0.002, 0.02)


def swell(sound, peak=0.5):
    seconds = sound.shape[-1] / RATE
    return fade(sound, seconds * peak, seconds * (1 - peak))


def mix(*sounds):
    total = np.zeros(max(len(sound) for sound in sounds))
    for sound in sounds:
        total[:len(sound)] += sound
    return total


def after(seconds, sound):
    return np.pad(sound, (round(seconds * RATE), 0))


def chimes(notes, gap, seconds, **tone):
    return mix(*(after(i * gap, bell(pitch(note), seconds, **tone)) for i, note in enumerate(notes)))


def thump(start, end, seconds):
    return struck(sine(glide(start, end, seconds), seconds))


def brass(notes, seconds, rise=0.04):
    voices = (saw(pitch(note) * detune, seconds, 9) for note in notes for detune in (0.997, 1.003))
    return fade(sum(voices) / len(notes), rise, seconds * 0.6)


def explosion(seconds, depth):
    crack = struck(noise(seconds * 0.25, 600, 5000), 7)
    roar = struck(sweep(1400, depth, seconds), 4)
    return np.tanh(1.5 * mix(0.6 * crack, roar, struck(noise(seconds, 25, depth * 2), 3), thump(depth * 2, 28, seconds / 2)))


def hall(sound, seconds, wet=0.3, looping=False):
    """Reverberation. A loop gets its own tail at its start; anything else grows by the tail."""
    response = struck(noise(seconds, 150, 4500), 6)
    dry = sound if looping else np.pad(sound, (0, len(response)))
    echo = np.fft.irfft(np.fft.rfft(dry) * np.fft.rfft(response / np.linalg.norm(response), len(dry)), len(dry))
    return dry + wet * echo


def level(sound, peak):
    return sound * peak / abs(sound).max()

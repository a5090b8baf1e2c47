"""The three pieces of music. All are in D minor and share one theme, so that they cross-fade into each other."""
import numpy as np

from .synth import RATE, bell, brass, chance, clock, fade, hall, level, mix, noise, pitch, saw, sine, struck, sweep, swell, thump

# A chord is its bass note and three upper voices.
DM, BB, F, C = (38, 57, 62, 65), (34, 58, 62, 65), (41, 57, 60, 65), (36, 55, 60, 64)
GM, A = (43, 58, 62, 67), (33, 57, 61, 64)
CHORDS = (DM, BB, F, C, DM, BB, GM, A)

# One bar for each chord, as (note, beats).
THEME = (
    (69, 1.5), (74, 0.5), (76, 1), (77, 1), (74, 3), (72, 0.5), (70, 0.5),
    (69, 1.5), (72, 0.5), (77, 1), (79, 1), (76, 4),
    (69, 1.5), (74, 0.5), (76, 1), (77, 1), (81, 2), (79, 1), (77, 1),
    (79, 1.5), (77, 0.5), (74, 2), (76, 2), (73, 2),
)
BAR = 4


class Track:
    """Stereo tape measured in beats. What runs past its end comes back at its start, which makes a loop seamless."""

    def __init__(self, tempo, bars):
        self.beat = 60 / tempo
        self.tape = np.zeros((2, len(clock(bars * BAR * self.beat))))

    def play(self, beat, sound, volume, pan=0.0):
        where = (round(beat * self.beat * RATE) + np.arange(len(sound))) % self.tape.shape[1]
        self.tape[0, where] += sound * volume * (1 - pan)
        self.tape[1, where] += sound * volume * (1 + pan)

    def pad(self, bar, chord, volume, harmonics):
        seconds = (BAR + 1.5) * self.beat
        for note in chord[1:]:
            for pan in (-0.7, 0.7):
                voice = saw(pitch(note + chance(-0.09, 0.09)), seconds, harmonics)
                self.play(bar * BAR - 0.5, fade(voice, 1.5 * self.beat, 1.5 * self.beat), volume, pan)

    def theme(self, bar, instrument, volume):
        beat = bar * BAR
        for note, beats in THEME:
            sound = instrument(note, beats * self.beat)
            self.play(beat, sound, volume)
            self.play(beat + 0.75, sound, volume * 0.25, -0.8)
            self.play(beat + 1.5, sound, volume * 0.12, 0.8)
            beat += beats

    def finish(self, reverb, wet, peak):
        return level(np.array([hall(side, reverb, wet, looping=True) for side in self.tape]), peak)


def glass(note, seconds):
    return bell(pitch(note), seconds + 1.6, ratio=3.0, brightness=0.7)


def horn(note, seconds):
    return brass((note - 12, note), seconds + 0.25)


def pluck(note, seconds):
    return mix(struck(saw(pitch(note), seconds, 4), 4), 0.5 * struck(saw(pitch(note), seconds / 2, 14), 7))


def intro():
    track = Track(tempo=100, bars=2)
    track.play(0, swell(sweep(200, 4000, 1.2), 0.95), 0.25)
    for beat, note in ((0.5, 69), (1.25, 74), (1.6, 76), (2, 81)):
        track.play(beat, glass(note, 0.6), 0.4, chance(-0.4, 0.4))
    track.play(2, mix(brass((38, 50, 57, 62, 64), 2.2), thump(100, 37, 1.2)), 0.7)
    return fade(track.finish(2.2, 0.6, 0.4), 0.3, 0.8)


def home():
    """Slow and wide: drifting chords, then the theme on glass, then again an octave down over a pulse."""
    track = Track(tempo=76, bars=24)
    for bar, chord in enumerate(CHORDS * 3):
        track.pad(bar, chord, 0.07, 5 + bar // 8)
        track.play(bar * BAR, fade(sine(pitch(chord[0]), 4.4 * track.beat), 0.3, 0.8), 0.2)
        for step, voice in enumerate((1, 2, 3, 2, 1, 3, 2, 3)):
            note = chord[voice] + (12 if step in (2, 5) else 0)
            track.play(bar * BAR + step / 2, bell(pitch(note), 0.9, 1.0, 0.9), chance(0.06, 0.1), (-0.5, 0.5)[step % 2])
        if bar >= 16:
            for beat in (0, 1.5, 2):
                track.play(bar * BAR + beat, thump(90, 45, 0.35), 0.22)
        if bar % 8 == 7:
            track.play(bar * BAR, swell(sweep(400, 3500, 5 * track.beat), 0.8), 0.05)
    track.theme(8, glass, 0.24)
    track.theme(16, lambda note, seconds: brass((note - 12,), seconds + 0.5, 0.2), 0.1)
    return track.finish(3.5, 0.7, 0.3)


def drums(track, bar, is_full):
    start = bar * BAR
    for beat in (0, 1.5, 2.5) if is_full else (0, 2.5):
        track.play(start + beat, thump(140, 40, 0.28), 0.6)
    for step in range(8):
        track.play(start + step / 2, struck(noise(0.05, 6000, 13000)), (0.05, 0.1)[step % 2], 0.3)
    if is_full:
        for beat in (1, 3):
            track.play(start + beat, mix(struck(noise(0.2, 900, 6000)), 0.5 * thump(230, 160, 0.1)), 0.3)
    if bar % 8 == 7:
        for step in range(6):
            track.play(start + 2.5 + step / 4, thump(220 - 22 * step, 70, 0.22), 0.4, 0.5 - step / 5)
    if bar % 8 == 0:
        track.play(start, struck(noise(2, 3000, 11000)), 0.16)


def combat():
    """A driving bass and drums; every other round carries the theme."""
    track = Track(tempo=126, bars=32)
    for bar, chord in enumerate(CHORDS * 4):
        track.pad(bar, chord, 0.05, 8)
        drums(track, bar, is_full=bar >= 8 and not 16 <= bar < 20)
        for step, octave in enumerate((0, 0, 12, 0, 0, 12, 0, 12)):
            track.play(bar * BAR + step / 2, pluck(chord[0] + octave, 0.3), 0.3)
        if bar >= 16 or 4 <= bar < 8:
            for step in range(16):
                track.play(bar * BAR + step / 4, pluck(chord[1 + step % 3] + 12, 0.16), 0.06, (-0.6, 0.6)[step % 2])
    track.theme(8, horn, 0.13)
    track.theme(24, horn, 0.15)
    track.theme(24, glass, 0.08)
    return track.finish(1.8, 0.3, 0.32)


SOUNDS = {"intro": intro, "home": home, "combat": combat}

"""The sounds of a battle. Many play at once, so the frequent ones are short and quiet."""
import numpy as np

from .synth import (after, bell, chance, chimes, clock, explosion, fade, glide, hall, level, mix, noise, saw, sine,
                    struck, sweep, swell, thump)


def engine(frequency, seconds):
    return 0.5 * saw(frequency, seconds, 6) + 0.6 * noise(seconds, 40, 260) + 0.04 * sine(frequency * 12, seconds)


def beam_loop():
    # Whole cycles of every partial fit the loop.
    hum = saw(110, 2, 8) + 0.6 * saw(165.5, 2, 6) + 0.2 * sine(881, 2)
    return level(hum * (1 + 0.2 * sine(9, 2)) + 0.2 * noise(2, 2000, 5000), 0.14)


def emp():
    crackle = noise(0.8, 1500, 8000) * (noise(0.8, 20, 90) > 0.1)
    zap = saw(glide(1600, 60, 0.8), 0.8) * (1 + np.sin(2 * np.pi * 47 * clock(0.8)))
    return level(hall(mix(struck(crackle, 3), 0.4 * struck(zap, 4), thump(140, 40, 0.4)), 0.6), 0.45)


def breaking_up():
    bursts = (after(chance(0.15, 0.9), 0.4 * explosion(0.6, 130)) for _ in range(4))
    return level(hall(mix(explosion(2.4, 55), *bursts), 1.2), 0.65)


SOUNDS = {
    "shot_light": lambda: level(struck(saw(glide(1900, 520, 0.09), 0.09, 3)), 0.09),
    "shot_heavy": lambda: level(np.tanh(2 * mix(thump(210, 48, 0.3), struck(noise(0.16, 250, 2400), 7))), 0.24),
    "shot_rail": lambda: level(mix(struck(noise(0.06, 2500, 9000)), 0.6 * struck(saw(glide(3200, 240, 0.25), 0.25, 4))), 0.18),
    "shot_lob": lambda: level(mix(thump(260, 90, 0.22), 0.5 * struck(noise(0.25, 280, 520))), 0.24),
    "rocket_launch": lambda: level(swell(sweep(500, 2800, 0.5), 0.15), 0.18),
    "beam_loop": beam_loop,
    "hit_light": lambda: level(mix(struck(noise(0.05, 900, 3500)), 0.5 * thump(420, 200, 0.06)), 0.08),
    "blast_small": lambda: level(explosion(0.65, 120), 0.28),
    "blast_large": breaking_up,
    "nova": lambda: level(hall(mix(explosion(3.2, 42), 0.3 * struck(sweep(7000, 300, 2.5), 3)), 1.8, 0.5), 0.7),
    "collapse": lambda: level(hall(mix(swell(noise(2.5, 25, 130), 0.12), thump(80, 30, 2), 0.25 * swell(saw(glide(73, 55, 2.2), 2.2), 0.1)), 1.2), 0.5),
    "emp": emp,
    "warp_in": lambda: level(hall(mix(swell(sweep(600, 5000, 0.45) + 0.4 * sine(glide(300, 1500, 0.45), 0.45), 0.8), after(0.36, 0.4 * bell(1760, 0.3))), 0.4), 0.16),
    "field_on": lambda: level(hall(swell(sum(sine(glide(f * 0.8, f, 0.9), 0.9) for f in (220, 331, 442, 661)), 0.35), 0.7), 0.26),
    "engine_start": lambda: level(fade(engine(glide(28, 55, 1.1), 1.1), 0.5, 0.45), 0.24),
    "engine_stop": lambda: level(fade(engine(glide(55, 24, 1.2), 1.2), 0.05, 1.1), 0.2),
    "engine_loop": lambda: level(engine(55, 3), 0.12),
    "place_fighters": lambda: level(chimes((76, 83), 0.06, 0.2), 0.28),
    "place_structure": lambda: level(mix(thump(170, 70, 0.18), after(0.07, 0.5 * bell(392, 0.25, ratio=2.76))), 0.34),
    "place_area": lambda: level(swell(sine(glide(380, 900, 0.3), 0.3) + 0.5 * sweep(700, 2600, 0.3), 0.3), 0.26),
}

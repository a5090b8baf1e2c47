"""The sounds of the screens, tuned to the music's D minor; good news turns to the major."""
from .synth import (after, bell, brass, chimes, explosion, glide, hall, level, mix, noise, saw, sine, struck, sweep,
                    swell, thump)

D_MAJOR = (62, 66, 69, 74)


def tick(frequency):
    return mix(bell(frequency, 0.08, brightness=0.8), 0.25 * struck(noise(0.02, 2000, 7000)))


def slide(start, end, seconds):
    return swell(sweep(start * 2, end * 2, seconds) + 0.35 * sine(glide(start, end, seconds), seconds), 0.35)


def payoff(build_up):
    """A rising charge that breaks into a chord."""
    charge = swell(sweep(300, 5000, build_up) + 0.3 * saw(glide(147, 587, build_up), build_up, 5), 0.95)
    burst = mix(0.6 * explosion(0.7, 90), 0.5 * brass(D_MAJOR, 1.2), 0.5 * chimes((86, 90, 93, 98), 0.07, 0.9))
    return hall(mix(0.6 * charge, after(build_up, burst)), 1.2)


def victory():
    chords = ((0, (58, 62, 65), 0.4), (0.36, (60, 64, 67), 0.4), (0.72, (50, *D_MAJOR), 2))
    fanfare = (after(start, mix(brass(notes, seconds), 0.8 * thump(110, 55, 0.4))) for start, notes, seconds in chords)
    return level(hall(mix(*fanfare, after(0.72, 0.3 * chimes((81, 86, 90, 93), 0.09, 1.2))), 1.6), 0.55)


def defeat():
    chords = ((0, (55, 58, 62), 0.8), (0.65, (45, 57, 61), 0.8), (1.3, (38, 50, 53, 57), 2))
    return level(hall(mix(*(after(start, brass(notes, seconds, 0.15)) for start, notes, seconds in chords)), 1.6), 0.42)


SOUNDS = {
    "button": lambda: level(tick(1175), 0.24),
    "tab": lambda: level(tick(880), 0.22),
    "navbar": lambda: level(mix(tick(587), 0.5 * slide(500, 900, 0.14)), 0.24),
    "toggle": lambda: level(mix(tick(880), after(0.05, tick(1319))), 0.22),
    "dialog_open": lambda: level(slide(350, 1000, 0.22), 0.18),
    "dialog_close": lambda: level(slide(900, 320, 0.18), 0.15),
    "popup_open": lambda: level(thump(520, 990, 0.1), 0.2),
    "popup_close": lambda: level(thump(880, 440, 0.09), 0.15),
    "item_open": lambda: level(chimes((74, 81), 0.04, 0.16), 0.22),
    "item_close": lambda: level(chimes((81, 74), 0.04, 0.14), 0.17),
    "error": lambda: level(mix(struck(saw(208, 0.12, 6), 2), after(0.12, struck(saw(156, 0.2, 6), 3))), 0.28),
    "info": lambda: level(hall(chimes((81, 81), 0.13, 0.4, ratio=1.0), 0.6), 0.3),
    "chat": lambda: level(chimes((86, 81), 0.07, 0.22, ratio=1.0), 0.2),
    "credits": lambda: level(chimes((88, 93, 98), 0.05, 0.3, ratio=3.5, brightness=0.8), 0.28),
    "crystals": lambda: level(hall(chimes((93, 98, 100, 105), 0.06, 0.5, ratio=1.41, brightness=0.6), 0.7), 0.26),
    "blueprints": lambda: level(mix(0.4 * slide(900, 2000, 0.15), after(0.08, chimes((74, 78, 81), 0.05, 0.25))), 0.26),
    "collect": lambda: level(bell(1760, 0.12, ratio=3.5, brightness=0.6), 0.14),
    "reward": lambda: level(hall(chimes((74, 78, 81, 86), 0.07, 0.6), 0.8), 0.36),
    "level_up": lambda: level(hall(mix(chimes((62, 69, 74, 78, 81, 86), 0.07, 0.7), after(0.35, 0.7 * brass(D_MAJOR, 1))), 1.2), 0.48),
    "upgrade": lambda: level(payoff(0.25), 0.48),
    "artifact_open": lambda: level(payoff(0.6), 0.55),
    "fusion": lambda: level(payoff(0.9), 0.55),
    "victory": victory,
    "defeat": defeat,
}

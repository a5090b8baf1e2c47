#!/usr/bin/python3
"""Synthesises every sound and piece of music into assets/sounds.

Needs the Debian packages python3-numpy and vorbis-tools. With arguments, it makes only the sounds whose names start
with one of them: scripts/make_sounds.py ui/ sfx/nova
"""
import subprocess
import sys
import zlib
from pathlib import Path

from sound import battle, interface, music, synth

OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "sounds"


def encode(name, samples):
    path = OUTPUT / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    channels = 1 if samples.ndim == 1 else len(samples)
    pcm = (samples.T * 32767).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={synth.RATE}"]
    subprocess.run(command + ["--quality=3", "--serial=1", "--output", str(path), "-"], input=pcm, check=True)


def main():
    wanted = tuple(sys.argv[1:]) or ("",)
    for folder, module in (("sfx", battle), ("ui", interface), ("music", music)):
        for short_name, make in module.SOUNDS.items():
            name = f"{folder}/{short_name}"
            if name.startswith(wanted):
                # Seeded by name, so that a new sound leaves the others as they were.
                synth.seed(zlib.crc32(name.encode()))
                encode(name, make())


main()

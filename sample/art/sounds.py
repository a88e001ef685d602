#!/usr/bin/python3
"""Synthesises the sample's music and click into ../content. Needs oggenc."""

import math
import struct
import subprocess
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"
RATE = 22050
BEAT = 0.5


def pluck(track, start, note, loudness, decay):
    """Adds a note, by its MIDI number. What rings past the end wraps round, so that the track loops without a seam."""
    frequency = 440 * 2 ** ((note - 69) / 12)
    for index in range(round(6 / decay * RATE)):
        time = index / RATE
        phase = 2 * math.pi * frequency * time
        envelope = min(1, time / 0.004) * math.exp(-decay * time)
        track[(round(start * RATE) + index) % len(track)] += loudness * envelope * (math.sin(phase) + 0.25 * math.sin(2 * phase))


def save(track, path):
    file = CONTENT / f"{path}.ogg"
    file.parent.mkdir(parents=True, exist_ok=True)
    samples = struct.pack(f"<{len(track)}h", *(round(32767 * math.tanh(sample)) for sample in track))
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--serial=1", "-o", file, "-"]
    subprocess.run(command, input=samples, check=True)


def music():
    chords = [(48, 4), (55, 4), (57, 3), (53, 4)] * 2  # The root, and the third above it.
    track = [0.0] * round(len(chords) * 4 * BEAT * RATE)
    for bar, (root, third) in enumerate(chords):
        for beat in (0, 1.5, 3):
            pluck(track, (4 * bar + beat) * BEAT, root - 12, 0.16, 3)
        steps = [0, 7, 12, 7, 12 + third, 12, 7, third] if bar < 4 else [12, 7, 12 + third, 12, 19, 12 + third, 12, 7]
        for eighth, step in enumerate(steps):
            pluck(track, (4 * bar + eighth / 2) * BEAT, root + 12 + step, 0.07, 5)
    return track


def click():
    track = [0.0] * round(0.12 * RATE)
    pluck(track, 0, 84, 0.35, 60)
    return track


save(music(), "Built-In/Sounds/Start")
save(click(), "Built-In/Sounds/Click")

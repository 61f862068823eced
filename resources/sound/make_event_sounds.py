#!/usr/bin/env python3
"""Writes the four event sounds that ship with the program: short sine-tone WAV files (16-bit mono, 22050 Hz).

Run it from any folder; it writes next to itself. The files are committed, so the build does not need Python.
"""

import math
import os
import struct
import wave

RATE = 22050
FADE_SECONDS = 0.008

# Each sound: a list of (frequency in Hz, seconds); a frequency of 0 is a pause.
SOUNDS = {
    "st_Work_Done": [(523.25, 0.12), (0, 0.03), (783.99, 0.22)],
    "st_Error": [(440.0, 0.15), (0, 0.04), (329.63, 0.25)],
    "st_Auto_Terminate": [(880.0, 0.1), (0, 0.08), (880.0, 0.1), (0, 0.08), (880.0, 0.1)],
    "st_Copy_To_Clipboard": [(1318.51, 0.07)],
}


def tone(frequency, seconds):
    count = int(RATE * seconds)
    fade = int(RATE * FADE_SECONDS)
    samples = []
    for index in range(count):
        envelope = min(1.0, index / fade, (count - 1 - index) / fade) if fade else 1.0
        value = math.sin(2 * math.pi * frequency * index / RATE) if frequency else 0.0
        samples.append(int(0.45 * 32767 * envelope * value))
    return samples


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, notes in SOUNDS.items():
        samples = [sample for frequency, seconds in notes for sample in tone(frequency, seconds)]
        with wave.open(os.path.join(folder, name + ".wav"), "wb") as output:
            output.setnchannels(1)
            output.setsampwidth(2)
            output.setframerate(RATE)
            output.writeframes(struct.pack("<%dh" % len(samples), *samples))


if __name__ == "__main__":
    main()

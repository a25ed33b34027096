#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/sounds/ (16-bit mono WAV).

Every clip is built from sine partials with soft envelopes, so nothing is sampled from anywhere.
Run from any folder: python3 tools/make_sounds.py
"""

import math
import os
import random
import struct
import wave

RATE = 44100
MUSIC_RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def note(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def env(t, length, attack=0.005, release=None):
    """Fast attack, exponential-ish decay to silence at `length`."""
    if t < attack:
        return t / attack
    release = release if release is not None else length - attack
    x = (t - attack) / max(release, 1e-6)
    return max(0.0, 1.0 - x) ** 2


def bell(freq, t, length, bright=0.3):
    e = env(t, length)
    return e * (math.sin(2 * math.pi * freq * t)
                + bright * math.sin(2 * math.pi * freq * 2 * t) * math.exp(-t * 12)
                + 0.15 * bright * math.sin(2 * math.pi * freq * 3 * t) * math.exp(-t * 20))


def render(seconds, voice, rate=RATE):
    return [voice(i / rate) for i in range(int(seconds * rate))]


def mix(length, parts, rate=RATE):
    """parts: (start seconds, list of samples)."""
    out = [0.0] * int(length * rate)
    for start, samples in parts:
        s = int(start * rate)
        for i, v in enumerate(samples):
            if s + i < len(out):
                out[s + i] += v
    return out


def write(name, samples, rate=RATE, peak=0.7, loop=False):
    top = max(1e-9, max(abs(v) for v in samples))
    scale = peak / top
    # Short fades at both ends so no clip starts or stops with a click.
    # A loop joins itself, so it keeps its ends.
    fade = 0 if loop else int(0.003 * rate)
    frames = bytearray()
    n = len(samples)
    for i, v in enumerate(samples):
        g = 1.0
        if fade and i < fade:
            g = i / fade
        elif fade and i > n - fade:
            g = (n - i) / fade
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v * scale * g)) * 32767))
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def tap(freq, length):
    return render(length, lambda t: bell(freq, t, length, 0.2))


def se1():
    # A soft wooden tap for presses.
    return render(0.12, lambda t: bell(note(3), t, 0.12, 0.1) * (1 + 0.3 * math.exp(-t * 80)))


def se2():
    # Two rising notes: a selection or a pick-up.
    return mix(0.25, [(0.0, tap(note(7), 0.14)), (0.07, tap(note(12), 0.18))])


def merge_xp():
    # A bright upward sweep with sparkle.
    length = 0.35

    def voice(t):
        f = note(10) * (1 + 1.2 * t / length)
        return env(t, length, 0.01) * (math.sin(2 * math.pi * f * t)
                                       + 0.25 * math.sin(2 * math.pi * 2 * f * t))
    return render(length, voice)


def clear():
    # A short major arpeggio that rings out: a stage solved.
    notes = [3, 7, 10, 15]
    parts = [(i * 0.09, tap(note(n), 0.6)) for i, n in enumerate(notes)]
    return mix(0.95, parts)


def coin():
    # The classic two-step chime, kept gentle.
    return mix(0.35, [(0.0, tap(note(14), 0.08)), (0.06, tap(note(19), 0.28))])


def merge_pop():
    # A round pop: a pitch drop with a breathy edge.
    length = 0.16
    rnd = random.Random(7)

    def voice(t):
        f = 520 * math.exp(-t * 14) + 180
        noise = (rnd.random() * 2 - 1) * 0.15 * math.exp(-t * 60)
        return env(t, length, 0.002) * (math.sin(2 * math.pi * f * t) + noise)
    return render(length, voice)


def icon_burst():
    # Icons springing out: a light shimmer of quick high notes.
    parts = [(i * 0.03, tap(note(n), 0.12)) for i, n in enumerate([19, 22, 26, 31])]
    return mix(0.3, parts)


def icon_arrive():
    # An icon landing in its counter: a tiny high tick.
    return tap(note(26), 0.09)


def coin_shower():
    # The ten-times reward: a cascade of chimes over a warm major chord, with a sparkle on top,
    # fuller and longer than the single chime of the plain reward.
    rnd = random.Random(11)
    chord = [(3, 0.9), (7, 0.7), (10, 0.6), (15, 0.5)]
    parts = [(0.0, render(0.9, lambda t, n=n, g=g: g * bell(note(n), t, 0.9, 0.35)))
             for n, g in chord]
    steps = [14, 19, 22, 26, 24, 27, 31, 34]
    parts += [(0.05 + i * 0.055, tap(note(n), 0.22)) for i, n in enumerate(steps)]
    parts += [(0.1 + rnd.random() * 0.5, [0.25 * v for v in tap(note(38 + rnd.randrange(5)), 0.07)])
              for _ in range(10)]
    return mix(1.0, parts)


def miss():
    # A soft, low "uh-uh": two falling notes, muted, for a stroke that did not fit.
    def low(freq, length):
        return render(length, lambda t: env(t, length, 0.01) * (math.sin(2 * math.pi * freq * t)
                                                                + 0.2 * math.sin(2 * math.pi * 2 * freq * t)))
    return mix(0.34, [(0.0, low(note(-9), 0.14)), (0.12, low(note(-13), 0.22))])


def bgm(seconds_per_bar=3.0):
    """A gentle 8-bar loop (C - Am - F - G, twice) of pad, bass and a plucked arpeggio at 80 bpm.

    Notes that ring past the end wrap around to the start, so the loop joins without a seam.
    """
    rate = MUSIC_RATE
    bars = [[-9, -5, -2], [-12, -9, -5], [-16, -12, -9], [-14, -10, -7]]  # C, Am, F, G (A4 = 0)
    roots = [-33, -36, -40, -38]
    melody = [[3, 7, 10, 7], [0, 3, 7, 3], [-4, 0, 3, 8], [-2, 2, 5, 2]]
    total = int(8 * seconds_per_bar * rate)
    out = [0.0] * total
    beat = seconds_per_bar / 4

    def add(start, length, voice):
        s = int(start * rate)
        for i in range(int(length * rate)):
            out[(s + i) % total] += voice(i / rate)

    for bar in range(8):
        chord = bars[bar % 4]
        t0 = bar * seconds_per_bar
        for n in chord:
            f = note(n)
            # Pad: two slightly detuned sines with a slow swell.
            add(t0, seconds_per_bar + 0.6, lambda t, f=f: 0.10 * min(1.0, t / 0.8)
                * max(0.0, 1 - max(0.0, t - seconds_per_bar) / 0.6)
                * (math.sin(2 * math.pi * f * t) + math.sin(2 * math.pi * f * 1.003 * t)))
        fb = note(roots[bar % 4])
        add(t0, seconds_per_bar, lambda t, f=fb: 0.22 * env(t, seconds_per_bar, 0.02)
            * math.sin(2 * math.pi * f * t))
        for k, n in enumerate(melody[bar % 4]):
            # The second time round the arpeggio climbs an octave for the last two bars.
            shift = 12 if bar >= 6 and k % 2 == 1 else 0
            f = note(n + shift)
            add(t0 + k * beat, 1.2, lambda t, f=f: 0.16 * bell(f, t, 1.2, 0.25))
    return out


CLIPS = [("se1", se1), ("se2", se2), ("merge_xp", merge_xp), ("clear", clear), ("coin", coin),
         ("merge_pop", merge_pop), ("icon_burst", icon_burst), ("icon_arrive", icon_arrive),
         ("miss", miss), ("coin_shower", coin_shower)]


def main(names):
    """Writes every clip, or only the named ones (`bgm` for the music)."""
    os.makedirs(OUT, exist_ok=True)
    for name, make in CLIPS:
        if not names or name in names:
            write(name, make(), peak=0.45 if name == "miss" else 0.7)
    if not names or "bgm" in names:
        write("bgm", bgm(), rate=MUSIC_RATE, peak=0.5, loop=True)


if __name__ == "__main__":
    import sys
    main(sys.argv[1:])

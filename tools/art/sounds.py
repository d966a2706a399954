"""The pack's sounds: a small synthesiser that writes music loops and effect clips.

Every clip is 16-bit mono PCM at the rate of inputs/sounds.json, built from sine, square,
triangle and noise voices with short envelopes, and normalised so that its loudest sample
sits at the same peak. Noise comes from a linear congruential generator seeded by the clip's
name, so the same inputs give the same bytes.

Music: one loop per name of the input's "music" table, in the style its theme names
("title", "lobby", "battle", "boss", "story"); the key and the tune's turns follow from the
name, so tracks of one theme differ. Effects: one clip per name of "effects", its kind read
from the name (hits, card moves, button presses, skill casts, condition chimes, ...).
Outputs: <resources>/BGM/<name>.wav (<resources>/BGM_Local for the download's track) and
<bundle-art>/Audio/<name>.wav, which the bundle builder packs into the bundle "audio".
"""

import math
import os
import struct
from operator import add

import draw

SOUNDS = draw.load_input("sounds.json")
RATE = SOUNDS["rate"]
PEAK = 0.7  # of full scale: clips sit well below clipping when two play at once
LOCAL_MUSIC = {"bgm_download"}

# Semitone steps of the scale each theme writes in, and its tempo (beats a minute).
THEMES = {
    "title": {"scale": [0, 2, 4, 7, 9], "tempo": 84, "chords": [0, 5, 3, 4], "drums": False},
    "lobby": {"scale": [0, 2, 4, 5, 7, 9, 11], "tempo": 96, "chords": [0, 3, 4, 0], "drums": False},
    "story": {"scale": [0, 2, 3, 5, 7, 8, 10], "tempo": 72, "chords": [0, 5, 3, 4], "drums": False},
    "battle": {"scale": [0, 2, 3, 5, 7, 8, 10], "tempo": 132, "chords": [0, 5, 6, 4], "drums": True},
    "boss": {"scale": [0, 1, 3, 5, 7, 8, 10], "tempo": 144, "chords": [0, 1, 5, 4], "drums": True},
}


class Noise:
    """A deterministic source of numbers in [-1, 1), seeded by a text."""

    def __init__(self, text):
        self.state = 2166136261
        for c in text.encode("utf-8"):
            self.state = ((self.state ^ c) * 16777619) & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0

    def pick(self, n):
        return int((self.next() + 1.0) * 0.5 * n) % n


def _wave(kind, phase):
    if kind == "sine":
        return math.sin(2 * math.pi * phase)
    frac = phase - math.floor(phase)
    if kind == "square":
        return 1.0 if frac < 0.5 else -1.0
    if kind == "triangle":
        return 4.0 * abs(frac - 0.5) - 1.0
    return 2.0 * frac - 1.0  # saw


def tone(kind, freq, seconds, attack=0.005, decay=None, end_freq=None, volume=1.0):
    """One voice: `kind` at `freq` (gliding to `end_freq`), an attack and an exponential decay."""
    n = max(1, int(seconds * RATE))
    decay = decay if decay is not None else seconds / 3.0
    out = [0.0] * n
    phase = 0.0
    a = max(1, int(attack * RATE))
    for i in range(n):
        f = freq if end_freq is None else freq + (end_freq - freq) * i / n
        phase += f / RATE
        env = (i / a if i < a else math.exp(-(i - a) / (decay * RATE))) * min(1.0, (n - i) / (0.004 * RATE))
        out[i] = volume * env * _wave(kind, phase)
    return out


def noise(seed, seconds, decay, volume=1.0, smooth=0.0):
    """A burst of noise; `smooth` (0..1) takes the hiss off, for thuds and whooshes."""
    n = max(1, int(seconds * RATE))
    src = Noise(seed)
    out = [0.0] * n
    last = 0.0
    for i in range(n):
        last = last * smooth + src.next() * (1.0 - smooth)
        out[i] = volume * last * math.exp(-i / (decay * RATE)) * min(1.0, (n - i) / (0.004 * RATE))
    return out


def mix_into(buf, clip, at):
    start = int(at * RATE)
    if start >= len(buf):
        return
    end = min(len(buf), start + len(clip))
    buf[start:end] = map(add, buf[start:end], clip[: end - start])


def normalise(buf, peak=PEAK):
    top = max(1e-9, max(abs(v) for v in buf))
    return [v * peak / top for v in buf]


def wav_bytes(buf):
    pcm = struct.pack("<%dh" % len(buf), *(int(round(max(-1.0, min(1.0, v)) * 32767)) for v in buf))
    header = b"RIFF" + struct.pack("<I", 36 + len(pcm)) + b"WAVEfmt " + struct.pack(
        "<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16) + b"data" + struct.pack("<I", len(pcm))
    return header + pcm


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def music(name, theme_name, seconds):
    """A loop of whole bars: a pad of the chord, a bass on the beats, a tune over the scale."""
    theme = THEMES[theme_name]
    rnd = Noise(name)
    root = 50 + rnd.pick(7)  # the key, D to G#, from the name
    beat = 60.0 / theme["tempo"]
    bar = beat * 4
    bars = max(1, int(seconds / bar))
    length = bars * bar
    buf = [0.0] * int(length * RATE)
    scale = theme["scale"]
    cache = {}

    def note_clip(kind, n, dur, vol, decay=None):
        key = (kind, n, round(dur, 4), vol, decay)
        if key not in cache:
            cache[key] = tone(kind, midi(n), dur, attack=0.01, decay=decay, volume=vol)
        return cache[key]

    def degree(d):
        return root + 12 * (d // len(scale)) + scale[d % len(scale)]

    for b in range(bars):
        chord = theme["chords"][b % len(theme["chords"])]
        t0 = b * bar
        # Pad: the chord's three notes held for the bar.
        for step in (0, 2, 4):
            mix_into(buf, note_clip("triangle", degree(chord + step), bar, 0.18, bar), t0)
        # Bass: root on every beat (eighths in battle).
        hits = 8 if theme["drums"] else 4
        for k in range(hits):
            mix_into(buf, note_clip("square" if theme["drums"] else "sine", degree(chord) - 12,
                                    bar / hits * 0.9, 0.22, bar / hits / 2), t0 + k * bar / hits)
        # Tune: a walk over the scale, one note an eighth, some rests.
        pos = chord + 7
        for k in range(8):
            if rnd.pick(5) == 0:
                continue
            pos = max(chord + 2, min(chord + 12, pos + rnd.pick(5) - 2))
            mix_into(buf, note_clip("sine" if theme_name in ("title", "story") else "square",
                                    degree(pos), bar / 8 * 1.5, 0.16, bar / 10), t0 + k * bar / 8)
        if theme["drums"]:
            for k in range(4):
                mix_into(buf, cache.setdefault("kick", tone("sine", 110, 0.18, 0.002, 0.05, end_freq=40, volume=0.6)),
                         t0 + k * beat)
                mix_into(buf, cache.setdefault("hat", noise("hat", 0.05, 0.012, 0.25)), t0 + k * beat + beat / 2)
            mix_into(buf, cache.setdefault("snare", noise("snare", 0.16, 0.05, 0.45, 0.3)), t0 + beat)
            mix_into(buf, cache["snare"], t0 + 3 * beat)
    return normalise(buf)


def effect(name):
    """A short clip whose kind follows from the name's words."""
    rnd = Noise(name)
    pitch = 1.0 + (rnd.next() * 0.15)

    def clip(seconds, parts):
        buf = [0.0] * int(seconds * RATE)
        for at, part in parts:
            mix_into(buf, part, at)
        return normalise(buf)

    if name.startswith("voice_"):
        return clip(0.3, [(0, tone("triangle", 330 * pitch, 0.28, 0.02, 0.1, end_freq=260 * pitch))])
    if "miss" in name:
        return clip(0.25, [(0, noise(name, 0.22, 0.08, 0.6, 0.85))])
    if "immun" in name:
        return clip(0.3, [(0, tone("sine", 1200, 0.28, 0.002, 0.08)), (0.02, tone("sine", 1800, 0.2, 0.002, 0.06, volume=0.5))])
    if name.startswith("hit_") or "_hit" in name:
        heavy = any(w in name for w in ("cri", "heavy", "blow", "dmg", "common"))
        body = tone("sine", 160 * pitch, 0.2, 0.001, 0.05, end_freq=60, volume=1.0 if heavy else 0.6)
        crack = noise(name, 0.12 if heavy else 0.08, 0.03, 0.8, 0.2 if "magic" in name else 0.0)
        parts = [(0, crack), (0, body)]
        if "magic" in name:
            parts.append((0, tone("sine", 900 * pitch, 0.2, 0.002, 0.06, end_freq=1400, volume=0.5)))
        return clip(0.25, parts)
    if name.startswith(("move_", "run_")) or "whoosh" in name or "dash" in name:
        return clip(0.3, [(0, noise(name, 0.28, 0.12, 0.8, 0.9))])
    if name.startswith("appear_"):
        return clip(0.5, [(0, tone("sine", 90, 0.45, 0.002, 0.15, end_freq=40)), (0, noise(name, 0.3, 0.1, 0.5, 0.95))])
    if name.startswith("skill_") or "_skill" in name:
        up = 300 * pitch
        return clip(0.45, [(0, tone("saw", up, 0.4, 0.01, 0.15, end_freq=up * 3, volume=0.5)),
                           (0, noise(name, 0.3, 0.12, 0.4, 0.8))])
    if name.startswith("cd_"):
        going = name.endswith("_end") or "down" in name
        notes = [76, 72] if going else [72, 79]
        if "tick" in name:
            notes = [84]
        return clip(0.35, [(i * 0.08, tone("sine", midi(n), 0.25, 0.003, 0.08)) for i, n in enumerate(notes)])
    if name.startswith("ingame_card"):
        if any(w in name for w in ("union", "get_awaken", "generate")):
            return clip(0.4, [(i * 0.06, tone("triangle", midi(n), 0.2, 0.003, 0.07)) for i, n in enumerate((76, 79, 84))])
        return clip(0.15, [(0, noise(name, 0.12, 0.03, 0.7, 0.6)), (0, tone("sine", 700 * pitch, 0.06, 0.001, 0.02, volume=0.4))])
    if name.startswith("ingame_effect"):
        good = any(w in name for w in ("win", "ally", "change"))
        notes = (72, 76, 79, 84) if good else (67, 63, 60)
        return clip(0.6, [(i * 0.1, tone("square", midi(n), 0.3, 0.005, 0.1, volume=0.5)) for i, n in enumerate(notes)])
    if name.startswith("ui_button") or name == "common_effect_push":
        high = 1000 if "back" not in name else 700
        return clip(0.1, [(0, tone("sine", high * pitch, 0.08, 0.001, 0.02, end_freq=high * 0.8))])
    if any(w in name for w in ("fail", "warning", "lose", "bomb")):
        return clip(0.4, [(0, tone("square", 220, 0.18, 0.003, 0.08, volume=0.5)), (0.18, tone("square", 185, 0.2, 0.003, 0.08, volume=0.5))])
    # Everything else (rewards, gacha lights, openings): a rising chime.
    base = 67 + rnd.pick(6)
    steps = (0, 4, 7, 12)[: 2 + rnd.pick(3)]
    return clip(0.5, [(i * 0.07, tone("sine", midi(base + s), 0.3, 0.003, 0.1)) for i, s in enumerate(steps)])


def build(out, bundle_art, resources):
    seconds = SOUNDS["music_seconds"]
    for name, theme in SOUNDS["music"].items():
        folder = "BGM_Local" if name in LOCAL_MUSIC else "BGM"
        out.bytes_file(wav_bytes(music(name, theme, seconds)), os.path.join(resources, folder, name + ".wav"))
    for name in SOUNDS["effects"]:
        out.bytes_file(wav_bytes(effect(name)), os.path.join(bundle_art, "Audio", name + ".wav"))

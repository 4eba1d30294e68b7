"""A small additive synthesiser in pure Python: instruments, notes, reverb, WAV.

Buffers are plain lists of floats; the hot loops are list comprehensions over
whole notes or delay-line blocks, which keeps a full track to seconds.
"""

import array
import math
import random
import wave

SR = 32000  # music and effects share one rate; the mixer resamples anyway


# ---------------------------------------------------------------------------
# Pitches and chords

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'F#4' -> 66, 'Bb3' -> 58."""
    letter, rest = name[0], name[1:]
    acc = 0
    while rest and rest[0] in "#b":
        acc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE[letter] + acc


def freq(m):
    return 440.0 * 2 ** ((m - 69) / 12)


CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
                "maj7": (0, 4, 7, 11), "sus4": (0, 5, 7), "dim": (0, 3, 6), "add9": (0, 4, 7, 14)}


def chord(name, octave=3):
    """'F#m' -> midi notes of the triad rooted in the given octave."""
    root = name[0]
    i = 1
    if len(name) > 1 and name[1] in "#b":
        root += name[1]
        i = 2
    bass = None
    shape = name[i:]
    if "/" in shape:
        shape, bass = shape.split("/")
    r = midi(f"{root}{octave}")
    notes = [r + k for k in CHORD_SHAPES[shape]]
    if bass:
        b = midi(f"{bass}{octave}")
        while b >= notes[0]:
            b -= 12
        notes = [b] + notes
    return notes


def parse_melody(text, start=0.0):
    """'F#5:2 E5:1 | D5:2 r:1' -> [(beat, beats, midi), ...]; 'r' is a rest, bars are only for reading."""
    out = []
    t = start
    for tok in text.replace("|", " ").split():
        name, beats = tok.split(":")
        beats = float(beats)
        if name != "r":
            out.append((t, beats, midi(name)))
        t += beats
    return out


# ---------------------------------------------------------------------------
# Instruments: a one-cycle wavetable (or two, bright and mellow) and an envelope

TABLE = 2048


def table(partials):
    """partials: [(harmonic, amplitude), ...] -> one cycle normalised to peak 1."""
    t = [sum(a * math.sin(2 * math.pi * h * i / TABLE) for h, a in partials) for i in range(TABLE)]
    peak = max(abs(v) for v in t) or 1.0
    return [v / peak for v in t]


class Instrument:
    def __init__(self, bright, mellow=None, attack=0.005, decay=1.5, sustain=0.0, release=0.15,
                 bright_decay=None, vibrato=0.0, detune=0.0, gain=1.0):
        self.bright = table(bright)
        self.mellow = table(mellow) if mellow else None
        self.attack, self.decay, self.sustain, self.release = attack, decay, sustain, release
        self.bright_decay = bright_decay or decay / 3
        self.vibrato = vibrato
        self.detune = detune
        self.gain = gain

    def render(self, f, dur, vel=1.0):
        """Samples of one note: dur seconds held, then the release."""
        n_hold = int(dur * SR)
        n = n_hold + int(self.release * SR)
        a = max(1, int(self.attack * SR))
        k = 1.0 / (self.decay * SR)
        s = self.sustain
        rel = max(1, int(self.release * SR))
        # envelope: linear attack, exponential fall towards the sustain level, linear release
        env = [min(1.0, i / a) * (s + (1 - s) * math.exp(-i * k)) for i in range(n_hold)]
        last = env[-1] if env else 0.0
        env += [last * (1 - j / rel) for j in range(n - n_hold)]
        inc = f * TABLE / SR
        if self.vibrato:
            vib = 2 * math.pi * 5.2 / SR
            depth = self.vibrato * inc
            ph = [0.0] * n
            p = 0.0
            for i in range(n):
                p += inc + depth * math.sin(i * vib) * min(1.0, i / (0.3 * SR))
                ph[i] = p
            idx = [int(p) % TABLE for p in ph]
        else:
            idx = [int(i * inc) % TABLE for i in range(n)]
        b = self.bright
        g = vel * self.gain
        if self.mellow:
            m = self.mellow
            kb = 1.0 / (self.bright_decay * SR)
            out = [(b[j] * math.exp(-i * kb) + m[j] * (1 - math.exp(-i * kb))) * e * g for i, (j, e) in enumerate(zip(idx, env))]
        else:
            out = [b[j] * e * g for j, e in zip(idx, env)]
        if self.detune:
            inc2 = inc * (1 + self.detune)
            out = [o + b[int(i * inc2) % TABLE] * e * g * 0.6 for i, (o, e) in enumerate(zip(out, env))]
        return out


def music_box():
    return Instrument([(1, 1), (3, 0.25), (5.02, 0.1), (8, 0.05)], [(1, 1), (2, 0.05)], attack=0.002, decay=1.1,
                      bright_decay=0.15, release=0.2, gain=0.6)


def harp():
    return Instrument([(1, 1), (2, 0.5), (3, 0.3), (4, 0.2), (5, 0.1)], [(1, 1), (2, 0.2)], attack=0.004, decay=1.4,
                      bright_decay=0.25, release=0.3, gain=0.5)


def flute():
    return Instrument([(1, 1), (2, 0.18), (3, 0.06)], attack=0.07, decay=3.0, sustain=0.75, release=0.18,
                      vibrato=0.004, gain=0.5)


def reed():
    return Instrument([(1, 1), (3, 0.45), (5, 0.2), (7, 0.1)], attack=0.03, decay=2.0, sustain=0.7, release=0.12,
                      vibrato=0.003, gain=0.38)


def strings():
    return Instrument([(h, 1 / h) for h in range(1, 8)], attack=0.35, decay=4.0, sustain=0.8, release=0.6,
                      detune=0.004, vibrato=0.0025, gain=0.18)


def pad():
    return Instrument([(1, 1), (2, 0.3), (3, 0.12), (4, 0.05)], attack=0.6, decay=6.0, sustain=0.85, release=1.2,
                      detune=0.003, gain=0.16)


def bass():
    return Instrument([(1, 1), (2, 0.35), (3, 0.1)], [(1, 1)], attack=0.006, decay=0.9, bright_decay=0.1,
                      sustain=0.25, release=0.12, gain=0.55)


def pizzicato():
    return Instrument([(1, 1), (2, 0.6), (3, 0.35), (4, 0.2), (6, 0.1)], [(1, 1), (2, 0.1)], attack=0.003, decay=0.35,
                      bright_decay=0.06, release=0.08, gain=0.5)


def bell():
    return Instrument([(1, 1), (2.76, 0.45), (5.4, 0.25), (8.93, 0.12)], [(1, 1), (2.0, 0.2)], attack=0.002, decay=2.5,
                      bright_decay=0.4, release=0.5, gain=0.45)


# ---------------------------------------------------------------------------
# Tracks: stereo buffers with notes mixed in

class Track:
    def __init__(self, seconds):
        self.n = int(seconds * SR)
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n

    def ensure(self, n):
        if n > self.n:
            extra = n - self.n
            self.left += [0.0] * extra
            self.right += [0.0] * extra
            self.n = n

    def mix(self, samples, at, pan=0.0, gain=1.0):
        """Add samples starting at `at` seconds; pan -1 (left) .. 1 (right), equal power."""
        s = int(at * SR)
        if s < 0:
            samples = samples[-s:]
            s = 0
        self.ensure(s + len(samples))
        gl = gain * math.cos((pan + 1) * math.pi / 4)
        gr = gain * math.sin((pan + 1) * math.pi / 4)
        e = s + len(samples)
        self.left[s:e] = [a + v * gl for a, v in zip(self.left[s:e], samples)]
        self.right[s:e] = [a + v * gr for a, v in zip(self.right[s:e], samples)]

    def note(self, inst, m, at, dur, vel=1.0, pan=0.0):
        self.mix(inst.render(freq(m), dur, vel), at, pan)

    def reverb(self, wet=0.25, size=1.0):
        self.left = reverb(self.left, wet, size, 0)
        self.right = reverb(self.right, wet, size, 1)
        self.n = len(self.left)

    def loop_fold(self, length_s):
        """Fold everything past the loop end back onto its start, so the track loops without a seam."""
        L = int(length_s * SR)
        for ch in (self.left, self.right):
            tail = ch[L:]
            for k in range(0, len(tail), L):
                part = tail[k:k + L]
                ch[:len(part)] = [a + b for a, b in zip(ch[:len(part)], part)]
        self.left, self.right = self.left[:L], self.right[:L]
        self.n = L

    def trim(self, length_s):
        L = int(length_s * SR)
        self.left, self.right = self.left[:L], self.right[:L]
        self.n = L


def _comb(x, d, g):
    y = list(x[:d])
    for k in range(d, len(x), d):
        prev = y[k - d:k]
        y += [a + g * b for a, b in zip(x[k:k + d], prev)]
    return y


def _allpass(x, d, g):
    # y[n] = -g x[n] + x[n-d] + g y[n-d]
    y = [-g * v for v in x[:d]]
    for k in range(d, len(x), d):
        xs = x[k:k + d]
        xd = x[k - d:k]
        yd = y[k - d:k]
        y += [-g * a + b + g * c for a, b, c in zip(xs, xd, yd)]
    return y


def lowpass(x, cutoff):
    a = math.exp(-2 * math.pi * cutoff / SR)
    y = [0.0] * len(x)
    p = 0.0
    b = 1 - a
    for i, v in enumerate(x):
        p = b * v + a * p
        y[i] = p
    return y


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def reverb(x, wet, size, channel):
    """Schroeder reverb (four combs, two all-passes), slightly different per channel for width."""
    tail = int(2.5 * size * SR)
    x = list(x) + [0.0] * tail
    spread = 23 * channel
    combs = [int(v * size) + spread for v in (1116, 1188, 1277, 1356)]
    combs = [int(c * SR / 44100 * 1.6) for c in combs]
    acc = [0.0] * len(x)
    for d in combs:
        c = _comb(x, d, 0.78)
        acc = [a + b for a, b in zip(acc, c)]
    acc = [v * 0.25 for v in acc]
    for d in (int(556 * SR / 44100) + spread, int(441 * SR / 44100) + spread):
        acc = _allpass(acc, d, 0.5)
    acc = lowpass(acc, 5000)
    return [a + wet * b for a, b in zip(x, acc)]


# ---------------------------------------------------------------------------
# Noise and effects helpers

def noise(n, seed=1):
    r = random.Random(seed)
    return [r.uniform(-1, 1) for _ in range(n)]


def bandpass(x, f0, q=2.0):
    """RBJ biquad band-pass (constant peak gain)."""
    w = 2 * math.pi * f0 / SR
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    b0, b2, a1, a2 = b0 / a0, b2 / a0, a1 / a0, a2 / a0
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        o = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, o
        y[i] = o
    return y


def env_exp(n, attack, decay):
    a = max(1, int(attack * SR))
    k = 1.0 / max(1e-6, decay * SR)
    return [min(1.0, i / a) * math.exp(-i * k) for i in range(n)]


def sweep(f0, f1, dur, partials=((1, 1),), curve=1.0):
    """A sine (or small additive) tone gliding from f0 to f1."""
    n = int(dur * SR)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = (i / n) ** curve
        f = f0 + (f1 - f0) * t
        ph += 2 * math.pi * f / SR
        out[i] = sum(a * math.sin(h * ph) for h, a in partials)
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


# ---------------------------------------------------------------------------
# Output

def normalise(channels, peak=0.89):
    m = max(max(abs(v) for v in ch) for ch in channels) or 1.0
    g = peak / m
    return [[v * g for v in ch] for ch in channels]


def write_wav(path, channels):
    n = len(channels[0])
    data = array.array("h")
    if len(channels) == 1:
        data.extend(int(max(-1.0, min(1.0, v)) * 32767) for v in channels[0])
    else:
        l, r = channels
        inter = [0.0] * (2 * n)
        inter[0::2] = l
        inter[1::2] = r
        data.extend(int(max(-1.0, min(1.0, v)) * 32767) for v in inter)
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())

"""Sound effects, synthesised: each function returns a mono list of samples."""

import math

import synth as S
from synth import SR, bandpass, env_exp, freq, highpass, lowpass, midi, mul, noise, sweep


def _n(sec):
    return int(sec * SR)


def _mix(*parts):
    """parts: (samples, start seconds, gain)."""
    end = max(_n(at) + len(x) for x, at, _ in parts)
    out = [0.0] * end
    for x, at, g in parts:
        s = _n(at)
        out[s:s + len(x)] = [a + g * b for a, b in zip(out[s:s + len(x)], x)]
    return out


def _tone(inst, name, dur, vel=1.0):
    return inst.render(freq(midi(name)), dur, vel)


def click():
    n = _n(0.05)
    body = mul(sweep(1800, 900, 0.05, ((1, 1), (2, 0.3))), env_exp(n, 0.0005, 0.008))
    tick = mul(highpass(noise(n, 3), 3000), env_exp(n, 0.0002, 0.003))
    return _mix((body, 0, 0.8), (tick, 0, 0.5))


def card_deal():
    # five quick card flicks, like a hand being dealt
    parts = []
    for k in range(5):
        n = _n(0.07)
        x = mul(bandpass(noise(n, 10 + k), 2600 + 200 * k, 1.2), env_exp(n, 0.003, 0.02))
        parts.append(([v * 2.5 for v in x], k * 0.09, 1.0))
    return _mix(*parts)


def card_flip():
    n = _n(0.12)
    x = mul(bandpass(noise(n, 21), 1800, 0.9), env_exp(n, 0.01, 0.03))
    return [v * 2.5 for v in x]


def school_bell():
    b = S.bell()
    parts = []
    for k, name in enumerate(("E5", "C5", "D5", "G4", "G4", "D5", "E5", "C5")):
        parts.append((_tone(b, name, 0.5 if k not in (3, 7) else 1.4, 0.9), k * 0.42 + (0.2 if k > 3 else 0), 1.0))
    return _mix(*parts)


def door():
    # a slow creak (a buzzy glide) and the thud of the door closing
    n = _n(0.9)
    r = [math.sin(2 * math.pi * 33 * i / SR) for i in range(n)]
    creak = mul(sweep(320, 460, 0.9, ((1, 1), (2, 0.6), (3, 0.4), (5, 0.3)), curve=0.7), [0.5 + 0.5 * abs(v) for v in r])
    creak = mul(bandpass(creak, 900, 1.5), env_exp(n, 0.15, 0.6))
    tn = _n(0.4)
    thud = mul(lowpass(noise(tn, 5), 200), env_exp(tn, 0.002, 0.08))
    low = mul(sweep(90, 50, 0.4), env_exp(tn, 0.002, 0.1))
    return _mix(([v * 3 for v in creak], 0, 0.6), ([v * 6 for v in thud], 0.85, 0.8), (low, 0.85, 0.6))


def knock():
    parts = []
    for k, t in enumerate((0, 0.18, 0.36)):
        n = _n(0.12)
        x = mul(bandpass(noise(n, 30 + k), 320, 2.0), env_exp(n, 0.001, 0.025))
        y = mul(sweep(180, 120, 0.12), env_exp(n, 0.001, 0.03))
        parts.append(([v * 5 for v in x], t, 0.7))
        parts.append((y, t, 0.6))
    return _mix(*parts)


def page_turn():
    n = _n(0.45)
    swish = bandpass(noise(n, 40), 3200, 0.6)
    shape = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    flap = mul(bandpass(noise(_n(0.05), 41), 1500, 1.0), env_exp(_n(0.05), 0.001, 0.012))
    return _mix((mul(swish, shape), 0, 1.5), (flap, 0.38, 2.0))


def footsteps():
    parts = []
    for k in range(4):
        n = _n(0.16)
        x = mul(lowpass(noise(n, 50 + k), 700), env_exp(n, 0.004, 0.035))
        scuff = mul(bandpass(noise(n, 60 + k), 2500, 1.0), env_exp(n, 0.01, 0.02))
        parts.append(([v * 4 for v in x], k * 0.42, 1.0))
        parts.append((scuff, k * 0.42 + 0.02, 0.5))
    return _mix(*parts)


def spell_cast():
    # a rising shimmer with sparkles on top
    up = sweep(300, 1400, 0.6, ((1, 1), (2, 0.4), (3, 0.2)), curve=1.8)
    n = len(up)
    up = mul(up, [math.sin(math.pi * i / n) for i in range(n)])
    b = S.music_box()
    sparks = [(_tone(b, name, 0.25, 0.6), 0.25 + k * 0.06, 0.5) for k, name in enumerate(("C6", "E6", "G6", "C7"))]
    return _mix((up, 0, 0.6), *sparks)


def comet_hit():
    n = _n(0.8)
    boom = mul(lowpass(noise(n, 70), 400), env_exp(n, 0.002, 0.2))
    crack = mul(highpass(noise(_n(0.15), 71), 2000), env_exp(_n(0.15), 0.001, 0.03))
    low = mul(sweep(120, 40, 0.8), env_exp(n, 0.002, 0.25))
    b = S.bell()
    tinkle = [(_tone(b, name, 0.3, 0.4), 0.1 + k * 0.05, 0.35) for k, name in enumerate(("G6", "D7", "B6"))]
    return _mix(([v * 5 for v in boom], 0, 0.8), (crack, 0, 0.6), (low, 0, 0.8), *tinkle)


def splash():
    n = _n(0.7)
    x = bandpass(noise(n, 80), 1200, 0.5)
    shape = env_exp(n, 0.01, 0.18)
    bubbles = [(mul(sweep(600 + 150 * k, 1400 + 200 * k, 0.06), env_exp(_n(0.06), 0.002, 0.03)), 0.15 + 0.07 * k, 0.3) for k in range(5)]
    return _mix((mul(x, shape), 0, 2.0), *bubbles)


def bomb():
    n = _n(1.2)
    boom = mul(lowpass(noise(n, 90), 250), env_exp(n, 0.003, 0.35))
    low = mul(sweep(80, 30, 1.2), env_exp(n, 0.003, 0.4))
    crackle = mul(highpass(noise(n, 91), 1500), env_exp(n, 0.002, 0.12))
    return _mix(([v * 6 for v in boom], 0, 0.9), (low, 0, 0.9), (crackle, 0, 0.4))


def chime():
    b = S.bell()
    return _mix(*[(_tone(b, name, 0.6, 0.8), k * 0.09, 0.7) for k, name in enumerate(("G5", "B5", "D6", "G6"))])


def sparkle():
    b = S.music_box()
    return _mix(*[(_tone(b, name, 0.2, 0.7), k * 0.045, 0.6) for k, name in enumerate(("E6", "G#6", "B6", "E7", "B6", "E7"))])


def mana():
    up = sweep(500, 1600, 0.35, ((1, 1), (2, 0.3)), curve=0.6)
    n = len(up)
    return _mix((mul(up, env_exp(n, 0.01, 0.15)), 0, 0.6), (sparkle(), 0.1, 0.6))


def fizzle():
    n = _n(0.5)
    x = mul(bandpass(noise(n, 100), 2500, 0.7), env_exp(n, 0.005, 0.15))
    down = mul(sweep(700, 200, 0.4, ((1, 1), (3, 0.3))), env_exp(_n(0.4), 0.005, 0.12))
    return _mix(([v * 1.5 for v in x], 0, 0.7), (down, 0, 0.5))


def whoosh():
    n = _n(0.6)
    x = noise(n, 110)
    # a band that sweeps upwards, drawn as a few overlapping band-passes
    out = [0.0] * n
    for k, f in enumerate((500, 900, 1600, 2800)):
        seg = bandpass(x, f, 1.2)
        w = [math.exp(-((i / n - (0.2 + 0.2 * k)) ** 2) / 0.02) for i in range(n)]
        out = [a + b * c for a, b, c in zip(out, seg, w)]
    return [v * 2 for v in out]


def applause():
    import random
    r = random.Random(120)
    dur = 2.6
    parts = []
    for k in range(140):
        t = r.uniform(0, dur - 0.1)
        n = _n(0.03)
        x = mul(bandpass(noise(n, 200 + k), r.uniform(1000, 2500), 1.5), env_exp(n, 0.001, 0.008))
        fade = min(1.0, t / 0.3) * min(1.0, (dur - t) / 0.8)
        parts.append((x, t, 1.6 * fade))
    return _mix(*parts)


def thunder():
    n = _n(3.0)
    x = lowpass(lowpass(noise(n, 130), 300), 200)
    import random
    r = random.Random(131)
    shape = [0.0] * n
    for k in range(6):
        c = r.uniform(0.05, 1.8)
        w = r.uniform(0.1, 0.5)
        a = r.uniform(0.4, 1.0)
        for i in range(_n(max(0.0, c - w)), min(n, _n(c + 3 * w))):
            tt = i / SR - c
            shape[i] += a * (math.exp(-tt / w) if tt > 0 else math.exp(tt / (w * 0.3)))
    crack = mul(highpass(noise(_n(0.3), 132), 1200), env_exp(_n(0.3), 0.001, 0.06))
    return _mix(([v * 12 for v in mul(x, shape)], 0, 1.0), (crack, 0.02, 0.4))


def laugh():
    # "ha-ha-ha": voiced bursts through two vowel formants, falling in pitch
    parts = []
    for k in range(5):
        dur = 0.13
        n = _n(dur)
        f0 = 310 - 18 * k
        buzz = sweep(f0, f0 * 0.92, dur, [(h, 1 / h) for h in range(1, 14)])
        v = [a + b for a, b in zip(bandpass(buzz, 800, 4), bandpass(buzz, 1250, 5))]
        shape = [math.sin(math.pi * i / n) ** 0.6 for i in range(n)]
        breath = mul(bandpass(noise(_n(0.05), 140 + k), 1500, 1), env_exp(_n(0.05), 0.005, 0.02))
        parts.append((mul(v, shape), k * 0.17, 1.0))
        parts.append((breath, k * 0.17, 0.15))
    return _mix(*parts)


def owl():
    parts = []
    for t, d in ((0, 0.25), (0.45, 0.55)):
        n = _n(d)
        x = sweep(420, 380, d, ((1, 1), (2, 0.08)))
        shape = [math.sin(math.pi * i / n) ** 0.7 for i in range(n)]
        parts.append((mul(x, shape), t, 0.6))
    return _mix(*parts)


def skill_up():
    b = S.music_box()
    h = S.harp()
    notes = [(_tone(b, name, 0.3, 0.8), k * 0.08, 0.6) for k, name in enumerate(("C5", "E5", "G5", "C6"))]
    return _mix(*notes, (_tone(h, "C4", 0.6, 0.5), 0, 0.5), (_tone(h, "G4", 0.6, 0.5), 0, 0.4))


def win():
    b = S.bell()
    h = S.harp()
    seq = [("C5", 0), ("E5", 0.12), ("G5", 0.24), ("C6", 0.4)]
    parts = [(_tone(b, n, 0.5 if k < 3 else 1.2, 0.8), t, 0.6) for k, (n, t) in enumerate(seq)]
    parts += [(_tone(h, n, 1.0, 0.5), 0.4, 0.4) for n in ("C4", "E4", "G4")]
    return _mix(*parts)


def lose():
    r = S.reed()
    seq = [("G4", 0, 0.25), ("F#4", 0.28, 0.25), ("F4", 0.56, 0.25), ("E4", 0.84, 0.9)]
    return _mix(*[(_tone(r, n, d, 0.8), t, 0.7) for n, t, d in seq])


def select():
    n = _n(0.08)
    x = mul(sweep(900, 1300, 0.08, ((1, 1), (2, 0.2))), env_exp(n, 0.002, 0.025))
    return x


def thud():
    n = _n(0.5)
    x = mul(lowpass(noise(n, 160), 180), env_exp(n, 0.002, 0.09))
    low = mul(sweep(110, 45, 0.5), env_exp(n, 0.002, 0.12))
    return _mix(([v * 6 for v in x], 0, 0.9), (low, 0, 0.8))


def cheer():
    # applause with a few voices rising over it
    parts = [(applause(), 0, 1.0)]
    for k, (f0, t) in enumerate(((260, 0.1), (330, 0.3), (220, 0.5), (300, 0.9))):
        d = 0.5
        n = _n(d)
        buzz = sweep(f0, f0 * 1.35, d, [(h, 1 / h) for h in range(1, 10)], curve=0.5)
        v = [a + b for a, b in zip(bandpass(buzz, 700, 3), bandpass(buzz, 1100, 4))]
        shape = [math.sin(math.pi * i / n) for i in range(n)]
        parts.append((mul(v, shape), t, 0.35))
    return _mix(*parts)


def crash():
    # tools clattering down: a few metallic strikes and a rattle
    parts = []
    import random
    r = random.Random(170)
    for k in range(6):
        f = r.uniform(700, 2400)
        n = _n(0.5)
        tone = sweep(f, f * 0.98, 0.5, ((1, 1), (2.7, 0.5), (5.1, 0.3)))
        parts.append((mul(tone, env_exp(n, 0.001, 0.08)), k * 0.07 + r.uniform(0, 0.03), 0.4))
        nn = _n(0.06)
        parts.append((mul(highpass(noise(nn, 171 + k), 2500), env_exp(nn, 0.001, 0.015)), k * 0.07, 0.5))
    return _mix(*parts)


def shuffle():
    # a riffle of cards: many tiny flicks in a burst, then the squaring tap
    parts = []
    for k in range(26):
        n = _n(0.02)
        x = mul(bandpass(noise(n, 180 + k), 3000, 1.5), env_exp(n, 0.001, 0.005))
        parts.append(([v * 2 for v in x], 0.05 + k * 0.022, 1.0))
    n = _n(0.08)
    parts.append((mul(lowpass(noise(n, 179), 900), env_exp(n, 0.001, 0.02)), 0.72, 2.0))
    return _mix(*parts)


def whistle():
    n = _n(0.7)
    trill = [1 + 0.02 * math.sin(2 * math.pi * 28 * i / SR) for i in range(n)]
    ph = 0.0
    out = [0.0] * n
    for i in range(n):
        ph += 2 * math.pi * 2900 * trill[i] / SR
        out[i] = math.sin(ph)
    breath = mul(bandpass(noise(n, 190), 2900, 3), [0.3] * n)
    shape = [min(1.0, i / _n(0.02)) * min(1.0, (n - i) / _n(0.05)) for i in range(n)]
    return mul([a + b for a, b in zip(out, breath)], shape)


def gong():
    n = _n(3.5)
    partials = ((1, 1), (1.52, 0.6), (2.31, 0.5), (2.9, 0.35), (4.1, 0.2))
    tone = sweep(110, 108, 3.5, partials)
    swell = [min(1.0, i / _n(0.08)) * math.exp(-i / _n(1.2)) for i in range(n)]
    hit = mul(lowpass(noise(_n(0.1), 200), 600), env_exp(_n(0.1), 0.001, 0.03))
    return _mix((mul(tone, swell), 0, 0.8), (hit, 0, 0.6))


def pop():
    n = _n(0.12)
    x = mul(sweep(900, 300, 0.12, ((1, 1), (2, 0.3)), curve=0.5), env_exp(n, 0.001, 0.025))
    burst = mul(highpass(noise(_n(0.02), 210), 1500), env_exp(_n(0.02), 0.0005, 0.004))
    return _mix((x, 0, 0.8), (burst, 0, 0.6))


def bubble():
    # a cauldron: bubbles of rising pitch at irregular times over a low simmer
    import random
    r = random.Random(220)
    dur = 2.0
    n = _n(dur)
    simmer = mul(lowpass(noise(n, 221), 250), [0.4] * n)
    parts = [([v * 3 for v in simmer], 0, 0.5)]
    for k in range(14):
        f = r.uniform(250, 700)
        d = r.uniform(0.04, 0.09)
        m = _n(d)
        x = mul(sweep(f, f * 1.8, d), [math.sin(math.pi * i / m) for i in range(m)])
        parts.append((x, r.uniform(0, dur - 0.1), 0.5))
    return _mix(*parts)


def gulls():
    parts = []
    for t, f in ((0, 1500), (0.35, 1700), (0.9, 1400)):
        d = 0.28
        n = _n(d)
        x = sweep(f, f * 0.72, d, ((1, 1), (2, 0.4), (3, 0.2)), curve=0.6)
        v = bandpass(x, 1800, 1.5)
        shape = [math.sin(math.pi * i / n) ** 0.5 for i in range(n)]
        parts.append(([a * 2 for a in mul(v, shape)], t, 0.8))
    waves = mul(lowpass(noise(_n(1.4), 230), 500), [math.sin(math.pi * i / _n(1.4)) for i in range(_n(1.4))])
    parts.append(([v * 2 for v in waves], 0, 0.4))
    return _mix(*parts)


def gasp():
    n = _n(0.45)
    x = bandpass(noise(n, 150), 1700, 1.5)
    shape = [min(1.0, i / _n(0.12)) * math.exp(-max(0, i - _n(0.12)) / _n(0.1)) for i in range(n)]
    return [v * 2 for v in mul(x, shape)]


# name (as the story and the game ask for it) -> (function, description)
EFFECTS = {
    "click": (click, "interface click (buttons, choices; the game's own click sound)"),
    "select": (select, "soft blip for moving a highlight"),
    "CardDeal": (card_deal, "five cards dealt in quick flicks (card duel)"),
    "cardflip": (card_flip, "one card turned over"),
    "bell": (school_bell, "the school bell's tune"),
    "door": (door, "a door creaking open and thudding shut"),
    "knock": (knock, "three knocks on a door"),
    "pageturn": (page_turn, "a page turning"),
    "footsteps": (footsteps, "four footsteps on stone"),
    "spell": (spell_cast, "a spell being cast: rising shimmer"),
    "comet": (comet_hit, "a comet struck: boom and sparkle"),
    "splash": (splash, "a splash of water"),
    "bomb": (bomb, "a (harmless) magical bang"),
    "chime": (chime, "a bright four-note chime"),
    "sparkle": (sparkle, "a twinkle of magic"),
    "mana": (mana, "mana picked up"),
    "fizzle": (fizzle, "a spell fizzling out"),
    "whoosh": (whoosh, "something flying past"),
    "applause": (applause, "a small crowd clapping"),
    "thunder": (thunder, "distant thunder"),
    "laugh": (laugh, "a short 'ha-ha-ha'"),
    "owl": (owl, "an owl hooting at night"),
    "gasp": (gasp, "a sharp intake of breath"),
    "thud": (thud, "something heavy falling"),
    "cheer": (cheer, "a small crowd cheering and clapping"),
    "crash": (crash, "tools clattering down"),
    "shuffle": (shuffle, "a deck of cards riffled and squared"),
    "whistle": (whistle, "the coach's whistle"),
    "gong": (gong, "a deep gong"),
    "pop": (pop, "a cork or a bubble popping"),
    "bubble": (bubble, "a cauldron bubbling"),
    "gulls": (gulls, "gulls over the water"),
    "skillup": (skill_up, "a stat going up"),
    "win": (win, "a happy fanfare"),
    "lose": (lose, "a sad falling phrase"),
}

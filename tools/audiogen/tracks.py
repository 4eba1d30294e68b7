"""Moonhollow's music: our own compositions, written as note lists.

Every track is built to loop: its length is a whole number of bars and the
reverb tail is folded back onto the start.
"""

import random

import synth as S
from synth import chord, midi, parse_melody


class Song:
    def __init__(self, bpm, beats_per_bar, bars, reverb=0.3, size=1.0):
        self.beat = 60.0 / bpm
        self.bpb = beats_per_bar
        self.bars = bars
        self.length = bars * beats_per_bar * self.beat
        self.t = S.Track(self.length + 3)
        self.reverb, self.size = reverb, size

    def at(self, bar, beat=0.0):
        return (bar * self.bpb + beat) * self.beat

    def play(self, inst, notes, bar0=0, vel=0.8, pan=0.0, transpose=0, legato=1.0):
        for beat, beats, m in notes:
            self.t.note(inst, m + transpose, self.at(bar0, beat), beats * self.beat * legato, vel, pan)

    def finish(self):
        self.t.reverb(self.reverb, self.size)
        self.t.loop_fold(self.length)
        return S.normalise([self.t.left, self.t.right])


def waltz_accomp(song, chords, bar0, inst, bass_inst, vel=0.5, pan=0.25):
    for i, c in enumerate(chords):
        notes = chord(c, 3)
        b = notes[0] - 12
        song.t.note(bass_inst, b, song.at(bar0 + i, 0), song.beat * 2.8, vel * 1.1, -0.1)
        upper = [n + 12 for n in notes[1:]] if len(notes) > 3 else [n + 12 for n in notes]
        for beat in (1, 2):
            for k, n in enumerate(upper[:3]):
                song.t.note(inst, n, song.at(bar0 + i, beat) + k * 0.012, song.beat * 0.9, vel * 0.55, pan)


def pad_chords(song, chords, bar0, inst, vel=0.5, octave=4, beats=None):
    beats = beats or song.bpb
    for i, c in enumerate(chords):
        for n in chord(c, octave):
            song.t.note(inst, n, song.at(bar0 + i), beats * song.beat, vel, 0.0)


def arpeggio(song, chords, bar0, inst, pattern, step, vel=0.45, octave=4, pan=0.3):
    """pattern: indices into the chord (with octave wrap), one per step beat."""
    for i, c in enumerate(chords):
        notes = chord(c, octave)
        for k, p in enumerate(pattern):
            n = notes[p % len(notes)] + 12 * (p // len(notes))
            song.t.note(inst, n, song.at(bar0 + i, k * step), step * song.beat * 1.6, vel, pan)


def walk_melody(chords, beats_per_bar, rhythm, seed, low, high):
    """A singable line: chord tones on strong beats, steps in between, seeded."""
    r = random.Random(seed)
    out = []
    cur = (low + high) // 2
    t = 0.0
    for c in chords:
        tones = []
        for n in chord(c, 2):
            m = n
            while m <= high:
                if m >= low:
                    tones.append(m)
                m += 12
        for k, d in enumerate(rhythm):
            if d < 0:
                t += -d
                continue
            if k == 0 or r.random() < 0.5:
                cur = min(tones, key=lambda m: abs(m - cur) + r.random() * 3)
            else:
                step = r.choice((-2, -1, 1, 2))
                cur = max(low, min(high, cur + step))
            out.append((t, d, cur))
            t += d
    return out


# ---------------------------------------------------------------------------

THEME_CHORDS = ["D", "Bm", "G", "A", "D", "Bm", "Em", "A",
                "G", "D", "Em", "Bm", "G", "D/A", "A7", "D"]
THEME_MELODY = ("F#5:2 E5:1 | D5:2 B4:1 | D5:1.5 C#5:0.5 B4:1 | A4:3 |"
                "F#5:2 G5:1 | A5:2 F#5:1 | G5:1 F#5:1 E5:1 | E5:2 A4:1 |"
                "B4:1 D5:1 G5:1 | F#5:2 D5:1 | E5:1 G5:1 B5:1 | A5:2 F#5:1 |"
                "G5:1.5 F#5:0.5 E5:1 | F#5:1 D5:1 F#5:1 | E5:2 C#5:1 | D5:3")
THEME_COUNTER = ("A4:3 | F#4:3 | G4:3 | E4:2 C#4:1 | D4:3 | F#4:3 | B3:2 E4:1 | C#4:3 |"
                 "D4:3 | A3:3 | B3:3 | D4:3 | B3:2 C#4:1 | D4:3 | C#4:2 E4:1 | F#4:3")


def moonhollow_theme():
    """The title waltz in D: a music box states the tune, the flute takes it up, the strings close."""
    s = Song(104, 3, 48, reverb=0.35, size=1.1)
    mel = parse_melody(THEME_MELODY)
    box, hp, bs, fl, st, pd = S.music_box(), S.harp(), S.bass(), S.flute(), S.strings(), S.pad()
    for p in range(3):
        bar0 = p * 16
        waltz_accomp(s, THEME_CHORDS, bar0, hp, bs, vel=0.45 + 0.08 * p)
        pad_chords(s, THEME_CHORDS, bar0, pd, vel=0.35 + 0.1 * p, octave=3)
    s.play(box, mel, 0, vel=0.9, pan=-0.15)
    s.play(fl, mel, 16, vel=0.75, pan=-0.1, legato=0.95)
    s.play(box, parse_melody(THEME_COUNTER), 16, vel=0.45, pan=0.35, transpose=12)
    s.play(st, mel, 32, vel=0.8, pan=-0.05)
    s.play(box, mel, 32, vel=0.35, pan=0.4, transpose=12)
    return s.finish()


NIGHT_CHORDS = ["F", "C/E", "Dm", "Bb", "F", "C", "Bb", "C", "F", "Am", "Bb", "F", "Gm", "C", "F", "F"]
NIGHT_MELODY = ("C5:2 A4:1 | G4:2 E4:1 | F4:1 A4:1 D5:1 | D5:2 C5:1 | C5:2 F5:1 | E5:2 C5:1 |"
                "D5:1 C5:1 Bb4:1 | G4:3 | A4:2 C5:1 | E5:2 C5:1 | D5:1 F5:1 D5:1 | C5:3 |"
                "Bb4:1 D5:1 G5:1 | E5:2 G4:1 | F4:3 | r:3")


def night():
    """A lullaby in F for the dormitory and the grounds after dark."""
    s = Song(66, 3, 32, reverb=0.45, size=1.3)
    box, hp, pd, fl = S.music_box(), S.harp(), S.pad(), S.flute()
    mel = parse_melody(NIGHT_MELODY)
    for p in range(2):
        pad_chords(s, NIGHT_CHORDS, p * 16, pd, vel=0.5, octave=3)
        arpeggio(s, NIGHT_CHORDS, p * 16, hp, [0, 1, 2, 3, 2, 1], 0.5, vel=0.25, octave=3, pan=0.35)
    s.play(box, mel, 0, vel=0.85, pan=-0.2)
    s.play(fl, mel, 16, vel=0.6, pan=-0.1, transpose=-12)
    s.play(box, mel, 16, vel=0.4, pan=0.3, transpose=12)
    return s.finish()


LIB_CHORDS = ["Am", "F", "C", "G", "Am", "F", "Dm", "E", "F", "G", "Em", "Am", "Dm", "G", "Esus4", "E"]


def library():
    """Quiet celesta figures over a soft pad, for the library and studying."""
    s = Song(66, 4, 16, reverb=0.45, size=1.2)
    box, pd, bl = S.music_box(), S.pad(), S.bell()
    pad_chords(s, LIB_CHORDS, 0, pd, vel=0.55, octave=3)
    arpeggio(s, LIB_CHORDS, 0, box, [0, 2, 1, 3, 2, 4, 3, 1], 0.5, vel=0.3, octave=4, pan=0.3)
    mel = walk_melody(LIB_CHORDS, 4, [2, 1, 1], seed=7, low=midi("E5"), high=midi("A5"))
    s.play(bl, mel[::2], 0, vel=0.4, pan=-0.3)
    for i, c in enumerate(LIB_CHORDS):
        s.t.note(S.bass(), chord(c, 2)[0], s.at(i), 3.5 * s.beat, 0.35, 0)
    return s.finish()


HALL_CHORDS = ["G", "Em", "C", "D", "G", "Em", "Am", "D", "C", "D", "Bm", "Em", "C", "D7", "G", "G"]


def hallways():
    """A light walking tune in G: plucked bass, a reed melody, harp on the off-beats."""
    s = Song(112, 4, 32, reverb=0.25)
    pz, rd, hp, fl = S.pizzicato(), S.reed(), S.harp(), S.flute()
    for p in range(2):
        bar0 = p * 16
        for i, c in enumerate(HALL_CHORDS):
            notes = chord(c, 2)
            walk = [notes[0], notes[1] if len(notes) > 1 else notes[0], notes[2], notes[1]]
            for k, n in enumerate(walk):
                s.t.note(pz, n, s.at(bar0 + i, k), 0.8 * s.beat, 0.7, -0.1)
            for k in (0.5, 1.5, 2.5, 3.5):
                for j, n in enumerate(chord(c, 4)):
                    s.t.note(hp, n, s.at(bar0 + i, k) + j * 0.01, 0.4 * s.beat, 0.18, 0.35)
    mel = walk_melody(HALL_CHORDS, 4, [1, 0.5, 0.5, 1, 1], seed=3, low=midi("D4"), high=midi("D5"))
    s.play(rd, mel, 0, vel=0.7, pan=-0.2, legato=0.9)
    s.play(fl, mel, 16, vel=0.6, pan=-0.2, transpose=12, legato=0.9)
    return s.finish()


COURT_CHORDS = ["C", "F", "G", "C", "Am", "F", "D7", "G", "C", "Em", "F", "C", "F", "G", "C", "G",
                "Am", "Em", "F", "C", "F", "G", "C", "C"]


def courtyard():
    """Sunny and open: flute over rippling harp in C."""
    s = Song(100, 4, 24, reverb=0.3)
    fl, hp, bs, st = S.flute(), S.harp(), S.bass(), S.strings()
    arpeggio(s, COURT_CHORDS, 0, hp, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, vel=0.3, octave=4, pan=0.3)
    for i, c in enumerate(COURT_CHORDS):
        s.t.note(bs, chord(c, 2)[0], s.at(i), 1.8 * s.beat, 0.6, 0)
        s.t.note(bs, chord(c, 2)[2], s.at(i, 2), 1.8 * s.beat, 0.45, 0)
    mel = walk_melody(COURT_CHORDS, 4, [1.5, 0.5, 1, 1], seed=11, low=midi("E5"), high=midi("E6"))
    s.play(fl, mel, 0, vel=0.7, pan=-0.2)
    pad_chords(s, COURT_CHORDS[8:16], 8, st, vel=0.35, octave=4)
    return s.finish()


TENSE_CHORDS = ["Dm", "Dm", "Bb", "A", "Dm", "Gm", "Bb", "A", "Gm", "Dm", "Eb", "A", "Dm", "Bb", "Gm", "A"]


def tension():
    """Uneasy: a low ostinato in D minor, held strings and a distant bell."""
    s = Song(84, 4, 16, reverb=0.4, size=1.2)
    pz, st, bl, bs = S.pizzicato(), S.strings(), S.bell(), S.bass()
    for i, c in enumerate(TENSE_CHORDS):
        root = chord(c, 2)[0]
        for k, off in enumerate((0, 0, 3, 1, 0, 0, 3, 2)):
            s.t.note(pz, root + off, s.at(i, k * 0.5), 0.4 * s.beat, 0.55 if k % 4 else 0.75, -0.15)
        for n in chord(c, 3):
            s.t.note(st, n, s.at(i), 4 * s.beat, 0.4, 0.1)
        s.t.note(bs, root - 12, s.at(i), 1.0 * s.beat, 0.5, 0)
    for bar in (3, 7, 11, 15):
        s.t.note(bl, midi("A5"), s.at(bar, 2), 2 * s.beat, 0.35, 0.5)
    s.play(S.reed(), parse_melody("D5:3 E5:1 | F5:2 E5:2 | D5:4 | C#5:4", 0), 8, vel=0.45, pan=-0.3)
    s.play(S.reed(), parse_melody("F5:3 G5:1 | A5:2 G5:2 | F5:3 E5:1 | E5:4", 0), 12, vel=0.45, pan=-0.3)
    return s.finish()


DUEL_CHORDS = ["Em", "C", "D", "B7", "Em", "C", "Am", "B7", "C", "D", "G", "Em", "Am", "B7", "Em", "Em"]


def drum_hit(kind, seed):
    n = int((0.25 if kind == "kick" else 0.18) * S.SR)
    if kind == "kick":
        tone = S.sweep(140, 45, n / S.SR, curve=0.4)
        return S.mul(tone, S.env_exp(n, 0.002, 0.08))
    if kind == "snare":
        x = S.bandpass(S.noise(n, seed), 1800, 0.8)
        return [v * 2.2 for v in S.mul(x, S.env_exp(n, 0.001, 0.05))]
    x = S.highpass(S.noise(int(0.05 * S.SR), seed), 6000)
    return S.mul(x, S.env_exp(len(x), 0.001, 0.012))


def duel():
    """Playful and quick in E minor, for the minigames."""
    s = Song(132, 4, 32, reverb=0.2)
    bs, pz, rd, hp = S.bass(), S.pizzicato(), S.reed(), S.harp()
    kick, snare = drum_hit("kick", 1), drum_hit("snare", 2)
    hats = [drum_hit("hat", k) for k in range(4)]
    for p in range(2):
        bar0 = p * 16
        for i, c in enumerate(DUEL_CHORDS):
            root = chord(c, 2)[0]
            for k in range(8):
                s.t.note(bs, root + (12 if k in (3, 7) else 0), s.at(bar0 + i, k * 0.5), 0.45 * s.beat, 0.6, 0)
            for k in (0, 2):
                s.t.mix(kick, s.at(bar0 + i, k), 0, 0.9)
            for k in (1, 3):
                s.t.mix(snare, s.at(bar0 + i, k), 0.1, 0.35)
            for k in range(8):
                s.t.mix(hats[k % 4], s.at(bar0 + i, k * 0.5), 0.4, 0.18)
            for k in (0.5, 1.5, 2.5, 3.5):
                for n in chord(c, 4):
                    s.t.note(pz, n, s.at(bar0 + i, k), 0.3 * s.beat, 0.2, -0.35)
    mel = walk_melody(DUEL_CHORDS, 4, [0.5, 0.5, 1, 0.5, 0.5, 1], seed=5, low=midi("E5"), high=midi("E6"))
    s.play(rd, mel, 0, vel=0.6, pan=0.2, legato=0.8)
    s.play(hp, mel, 16, vel=0.55, pan=0.2, legato=0.8)
    return s.finish()


DAY_CHORDS = ["G", "D/F#", "Em", "C", "G", "C", "Am", "D", "G", "Bm", "C", "G", "Em", "Am", "D", "G",
              "C", "D", "Bm", "Em", "C", "D", "Gsus4", "G"]


def daybreak():
    """Morning in G: a music box wakes up, a flute answers, the strings warm the room."""
    s = Song(84, 4, 24, reverb=0.35)
    box, fl, hp, st, bs = S.music_box(), S.flute(), S.harp(), S.strings(), S.bass()
    arpeggio(s, DAY_CHORDS, 0, box, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, vel=0.3, octave=5, pan=0.35)
    for i, c in enumerate(DAY_CHORDS):
        s.t.note(bs, chord(c, 2)[0], s.at(i), 3.6 * s.beat, 0.45, 0)
    pad_chords(s, DAY_CHORDS[8:], 8, st, vel=0.3, octave=4)
    mel = walk_melody(DAY_CHORDS, 4, [2, 1, 1], seed=21, low=midi("D5"), high=midi("D6"))
    s.play(fl, mel, 0, vel=0.6, pan=-0.2)
    s.play(hp, mel[len(mel) // 2:], 0, vel=0.3, pan=0.2, transpose=-12)
    return s.finish()


HEARTH_CHORDS = ["G", "Em", "C", "D", "G", "C", "Am", "D", "Em", "C", "G", "D", "C", "D", "G", "G"]


def hearth():
    """A cosy fireside waltz in G: harp and bass, a reed tune, strings on the second time."""
    s = Song(92, 3, 32, reverb=0.3)
    hp, bs, rd, st, pd = S.harp(), S.bass(), S.reed(), S.strings(), S.pad()
    for p in range(2):
        waltz_accomp(s, HEARTH_CHORDS, p * 16, hp, bs, vel=0.45)
    mel = walk_melody(HEARTH_CHORDS, 3, [2, 1], seed=31, low=midi("D4"), high=midi("D5"))
    s.play(rd, mel, 0, vel=0.6, pan=-0.2, legato=0.95)
    s.play(st, mel, 16, vel=0.7, pan=-0.1, transpose=12)
    pad_chords(s, HEARTH_CHORDS, 16, pd, vel=0.3, octave=3)
    return s.finish()


STILL_CHORDS = ["Fmaj7", "Em7", "Dm7", "Cmaj7", "Fmaj7", "Em7", "Dm7", "Esus4", "Fmaj7", "Em7", "Am", "G"]


def stillness():
    """Very quiet and slow: held chords and a far bell, for the infirmary."""
    s = Song(56, 4, 12, reverb=0.5, size=1.4)
    pd, bl, box = S.pad(), S.bell(), S.music_box()
    pad_chords(s, STILL_CHORDS, 0, pd, vel=0.6, octave=3)
    for i, c in enumerate(STILL_CHORDS):
        notes = chord(c, 5)
        s.t.note(bl, notes[-1], s.at(i, 0.5), 3 * s.beat, 0.3, 0.4)
        s.t.note(box, notes[1], s.at(i, 2.5), 1.5 * s.beat, 0.25, -0.4)
    return s.finish()


WANDER_CHORDS = ["D", "C", "G", "D", "Bm", "G", "A", "A", "D", "C", "G", "D", "G", "A", "D", "D",
                 "G", "D", "Em", "A", "G", "D", "A", "D"]


def wander():
    """Map music: rambling and curious in D, harp steps under a flute."""
    s = Song(96, 4, 24, reverb=0.3)
    hp, fl, pz, pd = S.harp(), S.flute(), S.pizzicato(), S.pad()
    arpeggio(s, WANDER_CHORDS, 0, hp, [0, 2, 1, 2, 0, 2, 1, 3], 0.5, vel=0.3, octave=4, pan=0.3)
    for i, c in enumerate(WANDER_CHORDS):
        r = chord(c, 2)[0]
        for k, off in enumerate((0, 7, 12, 7)):
            s.t.note(pz, r + off, s.at(i, k), 0.8 * s.beat, 0.5, -0.1)
    mel = walk_melody(WANDER_CHORDS, 4, [1, 1, 0.5, 0.5, 1], seed=41, low=midi("F#4"), high=midi("F#5"))
    s.play(fl, mel, 0, vel=0.6, pan=-0.2, legato=0.9)
    pad_chords(s, WANDER_CHORDS[16:], 16, pd, vel=0.3, octave=3)
    return s.finish()


def lanterns():
    """The finale: the title waltz returns, quicker and festive, with bells and drums."""
    s = Song(132, 3, 32, reverb=0.3)
    mel = parse_melody(THEME_MELODY)
    hp, bs, fl, st, bl, box = S.harp(), S.bass(), S.flute(), S.strings(), S.bell(), S.music_box()
    kick, snare = drum_hit("kick", 3), drum_hit("snare", 4)
    for p in range(2):
        bar0 = p * 16
        waltz_accomp(s, THEME_CHORDS, bar0, hp, bs, vel=0.5)
        for i in range(16):
            s.t.mix(kick, s.at(bar0 + i, 0), 0, 0.6)
            s.t.mix(snare, s.at(bar0 + i, 1), 0.1, 0.18)
            s.t.mix(snare, s.at(bar0 + i, 2), 0.1, 0.14)
    s.play(fl, mel, 0, vel=0.7, pan=-0.15, legato=0.9)
    s.play(box, parse_melody(THEME_COUNTER), 0, vel=0.4, pan=0.35, transpose=12)
    s.play(st, mel, 16, vel=0.8, pan=-0.05)
    s.play(bl, mel[::3], 16, vel=0.35, pan=0.4)
    return s.finish()


def silence():
    """A short silent loop: switching to it stops the audible music."""
    n = int(2.0 * S.SR)
    return [[0.0] * n, [0.0] * n]


# name -> (function, description for the README); the names are the ones the
# stories give their rooms (assets/stories/cues.json)
MUSIC = {
    "MoonhollowTheme": (moonhollow_theme, "the title waltz in D: music box, then flute, then strings"),
    "Daybreak": (daybreak, "morning in G: music box and flute (dormitory, mornings)"),
    "Nightfall": (night, "lullaby in F (dormitory at night, tower garden)"),
    "Lessons": (library, "quiet celesta and pad in A minor (lecture hall, library, staff office)"),
    "Hearth": (hearth, "cosy fireside waltz in G (dining hall, kitchen, rec room)"),
    "Greenery": (courtyard, "sunny flute and harp in C (courtyard, herb garden, overlook)"),
    "Hustle": (duel, "quick and playful in E minor with drums (practice field, exercise room, minigames)"),
    "Tinkering": (hallways, "light walking tune in G with plucked bass (workshop, store)"),
    "Stillness": (stillness, "very slow held chords and a far bell (infirmary)"),
    "Wander": (wander, "rambling harp and flute in D (the two maps)"),
    "Showdown": (tension, "low ostinato in D minor (the card duel's build-up, trouble)"),
    "Lanterns": (lanterns, "the title waltz returns, quick and festive (Lantern Night finale)"),
    "Silence": (silence, "two seconds of silence (the menus switch to it when a game starts)"),
    "None": (silence, "two seconds of silence (the menus switch to it on the way back to the title)"),
}

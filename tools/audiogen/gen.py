#!/usr/bin/env python3
"""Renders Moonhollow's music and sound effects to Ogg Vorbis.

    python3 tools/audiogen/gen.py [--out ASSETS_DIR] [--only NAME ...] [--jobs N]

Synthesis is Python's standard library only (see synth.py); encoding is
`oggenc` from vorbis-tools at a fixed quality and a fixed stream serial, so
the same generator and encoder give the same files.
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import duel  # noqa: E402
import sfx  # noqa: E402
import synth  # noqa: E402
import tracks  # noqa: E402

sfx.EFFECTS.update(duel.EFFECTS)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MUSIC_QUALITY = "3"
SFX_QUALITY = "4"
SERIAL = "20261"


def render(kind, name, out_dir):
    if kind == "music":
        fn = tracks.MUSIC[name][0]
        channels = fn()
        quality = MUSIC_QUALITY
        dest = os.path.join(out_dir, "audio", "music", f"{name}.ogg")
    else:
        fn = sfx.EFFECTS[name][0]
        mono = fn()
        # a few milliseconds of fade at the end so nothing is cut off with a click
        fade = min(len(mono), int(0.01 * synth.SR))
        for i in range(fade):
            mono[len(mono) - fade + i] *= 1 - i / fade
        # effects share a loudness: scale towards -16 dB RMS, never past a 0.8 peak
        peak = max(abs(v) for v in mono) or 1.0
        rms = (sum(v * v for v in mono) / len(mono)) ** 0.5 or 1.0
        g = min(0.8 / peak, 10 ** (-16 / 20) / rms)
        channels = [[v * g for v in mono]]
        quality = SFX_QUALITY
        dest = os.path.join(out_dir, "audio", "sfx", f"{name}.ogg")
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "x.wav")
        synth.write_wav(wav, channels)
        subprocess.run(["oggenc", "-Q", "-q", quality, "-s", SERIAL, "-o", dest, wav], check=True)
    return dest


README = """# Moonhollow audio

Written by `tools/audiogen/gen.py` (our own compositions and synthesised
effects; see `tools/audiogen/README.md`). Do not edit the .ogg files by hand;
change the generator and run it again. This file is written by it too.

Music is asked for by name (`AudioEvents.PlayMusic`, the story variable
"BackgroundMusicTrack") and lives in `audio/music/<Name>.ogg`; every track
loops without a seam. Effects are asked for with the story's "sound:"
directive or by the game and live in `audio/sfx/<name>.ogg`. Clip names are
matched without regard to letter case, so a story may write `sound: carddeal`.

## Music

| Name | What it is |
|---|---|
{music}

"Silence" and "None" are real clips on purpose: the menus switch to them so
that the previous track stops (a name with no clip would leave it playing).

## Sound effects

| Name | What it is |
|---|---|
{sfx}
"""


def write_readme(out):
    music = "\n".join(f"| `{n}` | {d} |" for n, (_, d) in tracks.MUSIC.items())
    effects = "\n".join(f"| `{n}` | {d} |" for n, (_, d) in sfx.EFFECTS.items())
    path = os.path.join(out, "audio", "README.md")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(README.format(music=music, sfx=effects))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--only", nargs="*")
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    args = ap.parse_args()
    jobs = [("music", n) for n in tracks.MUSIC] + [("sfx", n) for n in sfx.EFFECTS]
    if args.only:
        jobs = [j for j in jobs if j[1] in args.only]
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(render, k, n, args.out): n for k, n in jobs}
        for f in concurrent.futures.as_completed(futures):
            print("audiogen: wrote", os.path.relpath(f.result(), args.out))
    write_readme(args.out)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Renders every .sound file of a folder to an Ogg file of the same name.

usage: sound.py SOURCE_FOLDER OUTPUT_FOLDER
"""

import hashlib
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import score as notation

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 32000
TAIL_SECONDS = 3
FADE_SHARE = 0.35
OGG_QUALITY = 2
CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "simmer" / "sound"
FORMAT = ["-r", RATE, "-c", 1, "-e", "floating-point", "-b", 32]


def run(*command):
    subprocess.run([str(word) for word in command], check=True, stdout=subprocess.DEVNULL)


def sox(*arguments):
    # -R seeds the noise generators, so the same source always gives the same sound.
    run("sox", "-R", "-V1", *arguments)


def render_tracks(score, work):
    midi, stereo, mono = work / "notes.mid", work / "stereo.wav", work / "notes.wav"
    midi.write_bytes(notation.to_midi(score, TAIL_SECONDS))
    run("fluidsynth", "-niq", "-C0", "-g", 0.5, "-r", RATE, "-O", "float",
        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
        "-o", "synth.reverb.room-size=0.5", "-F", stereo, SOUND_FONT, midi)
    sox(stereo, *FORMAT, mono, "highpass", 45)
    return mono


def render_recipe(recipe, path):
    sox("-r", RATE, "-n", *FORMAT, path, *recipe)
    return path


def fold_tail(score, notes, work):
    """Lays what rings past a loop's end over its start, so that the seam cannot be heard."""
    samples = f"{round(score.seconds * RATE)}s"
    body, tail = work / "body.wav", work / "tail.wav"
    sox(notes, body, "trim", 0, samples)
    sox(notes, tail, "trim", samples)
    return [body, tail]


def render(score, work):
    layers = [render_tracks(score, work)] if score.tracks else []
    if score.loop:
        layers, cut = fold_tail(score, layers[0], work), []
    else:
        cut = ["pad", 0, score.length, "fade", "h", 0.001, score.length, score.length * FADE_SHARE]
    layers += [render_recipe(r, work / f"synth{i}.wav") for i, r in enumerate(score.recipes)]

    mix, ogg = work / "mix.wav", work / "cue.ogg"
    sox(*(["-m"] if len(layers) > 1 else []), *layers, "-b", 16, mix, *cut, "norm", score.peak)
    run("oggenc", "-Q", "-q", OGG_QUALITY, "-s", 1, "-o", ogg, mix)
    return ogg


def cached_ogg(source):
    tools = Path(__file__).read_bytes() + Path(notation.__file__).read_bytes()
    cached = CACHE / f"{hashlib.sha256(tools + source.read_bytes()).hexdigest()}.ogg"
    if not cached.exists():
        with tempfile.TemporaryDirectory(dir=CACHE) as work:
            render(notation.parse(source), Path(work)).replace(cached)
    return cached


def bake(source_folder, output_folder):
    """Brings the output folder up to date, rendering only what the cache lacks."""
    CACHE.mkdir(parents=True, exist_ok=True)
    output_folder.mkdir(parents=True, exist_ok=True)
    sources = sorted(source_folder.glob("*.sound"))
    targets = [output_folder / f"{source.stem}.ogg" for source in sources]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for target, ogg in zip(targets, pool.map(cached_ogg, sources)):
            target.write_bytes(ogg.read_bytes())
    for stale in set(output_folder.glob("*.ogg")) - set(targets):
        stale.unlink()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        bake(Path(sys.argv[1]), Path(sys.argv[2]))
    except notation.ScoreError as error:
        sys.exit(str(error))

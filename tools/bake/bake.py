#!/usr/bin/python3
"""Bakes content/ (and the tests' fixtures) into the files that the game reads.

Each step names its files as {path in the output: file to copy}; the output is then made to match.
"""

import argparse
import gzip
import hashlib
import json
import os
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import atlas
import font
import score
import sound
import svg
from common import PROJECT, BakeError, cached, digest, tools_digest

CONTENT = PROJECT / "content"
FIXTURES = PROJECT / "tests/fixtures"
ICON = PROJECT / "packaging/icon.svg"
BAKED_FOLDERS = {"art", "sound"}
# Text that the game's reader unpacks: the levels, prefabs, tables and atlas indices pack to a seventh.
PACKED_SUFFIXES = {".json", ".xml", ".csv", ".index"}
PACKED = ".gz"


def files_below(*folders):
    return sorted(Path(parent, name) for folder in folders for parent, _, names in os.walk(folder) for name in names)


def stamp(path):
    status = path.stat()
    return status.st_size, status.st_mtime_ns


def unless_unchanged(inputs, step):
    """Runs a step, or recalls its files if none of its inputs has been touched since it last ran."""
    key = digest(tools_digest(), step.__name__, *((path, stamp(path)) for path in inputs))
    memo = cached(key, ".json", lambda path: path.write_text(json.dumps(step(), default=str)))
    files = {name: Path(path) for name, path in json.loads(memo.read_text()).items()}
    return files if all(path.exists() for path in files.values()) else step()


def plain_files(source):
    names = (path.relative_to(source) for path in files_below(source))
    return {name.as_posix(): source / name for name in names if name.parts[0] not in BAKED_FOLDERS}


def art_files(source, pool):
    folders = sorted({CONTENT / "art", source / "art"})

    def art():
        return atlas.bake(source / "art", folders, source.name, pool)

    return unless_unchanged(files_below(*folders), art) if (source / "art").is_dir() else {}


def sound_files(source, pool):
    scores = sorted((source / "sound").glob("*.sound"))
    sound.CACHE.mkdir(parents=True, exist_ok=True)
    return {f"sound/{path.stem}.ogg": ogg for path, ogg in zip(scores, pool.map(sound.cached_ogg, scores))}


def font_files():
    return {"Font/GameFont.otf": font.bake([*files_below(PROJECT / "src"), *plain_files(CONTENT).values()])}


def desktop_files():
    icon = svg.load_sprite(ICON, ICON.stem, svg.Library([CONTENT / "art"]), pixels_per_unit=1)
    return {"simmer.png": icon.rasterise()}


def packed(files):
    """Stores text as gzip, under its name and PACKED; the game's ContentFiles unpacks it as it reads it."""

    def pack(source):
        data = source.read_bytes()
        # With no time in its header, the same text packs to the same bytes.
        key = digest("gzip", hashlib.sha1(data).hexdigest())
        return cached(key, PACKED, lambda path: path.write_bytes(gzip.compress(data, compresslevel=9, mtime=0)))

    result = {}
    for name, source in files.items():
        if Path(name).suffix in PACKED_SUFFIXES:
            result[name + PACKED] = pack(source)
        else:
            result[name] = source
    return result


def synchronise(output, files):
    for stale in set(files_below(output)) - {output / name for name in files}:
        stale.unlink()
    for name, source in files.items():
        target = output / name
        if not target.exists() or stamp(target) != stamp(source):
            target.parent.mkdir(parents=True, exist_ok=True)
            # A running game has the font mapped, and must keep the old file.
            target.unlink(missing_ok=True)
            shutil.copy2(source, target)


def bake(source, pool):
    return plain_files(source) | art_files(source, pool) | sound_files(source, pool)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the folder that receives content/, desktop/ and fixtures/")
    parser.add_argument("--fixtures", action="store_true", help="also bake the tests' fixtures")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    arguments = parser.parse_args()

    with ThreadPoolExecutor(arguments.jobs) as pool:
        synchronise(arguments.build / "content", packed(bake(CONTENT, pool) | font_files()))
        synchronise(arguments.build / "desktop", desktop_files())
        if arguments.fixtures:
            synchronise(arguments.build / "fixtures", bake(FIXTURES, pool))


if __name__ == "__main__":
    try:
        main()
    except (BakeError, score.ScoreError) as error:
        sys.exit(str(error))

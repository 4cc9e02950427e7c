#!/usr/bin/python3
"""Draws a labelled contact sheet of sprites: preview.py OUT.png FOLDER_OR_FILE..."""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SYSTEM_PYTHON = "/usr/bin/python3"
try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:
    if sys.executable == SYSTEM_PYTHON:
        raise
    os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])

import svg
from common import PROJECT, BakeError

SHEET_WIDTH = 1600
GAP = 12
LABEL_HEIGHT = 16
BACKGROUND = "#7F8C99"
SPRITE_BOX = "#8996A3"
JOBS = 4


def picture(path, library, zoom):
    """Returns (label, image), or None after reporting a faulty sprite."""
    try:
        sprite = svg.load_sprite(path, path.stem, library)
        image = Image.open(sprite.rasterise()).convert("RGBA")
    except BakeError as error:
        print(error, file=sys.stderr)
        return None
    zoom = min(zoom, (SHEET_WIDTH - 2 * GAP) / sprite.size[0])
    return sprite.name, image.resize([max(1, round(side * zoom)) for side in sprite.size], Image.LANCZOS)


def contact_sheet(pictures):
    font = ImageFont.load_default()
    places, x, y, bottom = [], GAP, GAP, GAP
    for label, image in pictures:
        width = max(image.width, int(font.getlength(label)))
        if x + width + GAP > SHEET_WIDTH:
            x, y = GAP, bottom
        places.append((x, y))
        x += width + GAP
        bottom = max(bottom, y + LABEL_HEIGHT + image.height + GAP)

    sheet = Image.new("RGBA", (SHEET_WIDTH, bottom), BACKGROUND)
    pen = ImageDraw.Draw(sheet)
    for (label, image), (x, y) in zip(pictures, places):
        pen.text((x, y + 2), label, "white", font)
        sheet.paste(SPRITE_BOX, (x, y + LABEL_HEIGHT, x + image.width, y + LABEL_HEIGHT + image.height))
        sheet.alpha_composite(image, (x, y + LABEL_HEIGHT))
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("sources", type=Path, nargs="+")
    parser.add_argument("--zoom", type=float, default=svg.PIXELS_PER_UNIT, help="pixels per reference pixel")
    arguments = parser.parse_args()

    library = svg.Library([PROJECT / "content/art"])
    paths = [path for source in arguments.sources for path in (svg.sprite_files(source) if source.is_dir() else [source])]
    with ThreadPoolExecutor(JOBS) as pool:
        pictures = list(pool.map(lambda path: picture(path, library, arguments.zoom), paths))
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    contact_sheet([found for found in pictures if found]).save(arguments.output, compress_level=1)
    return 0 if all(pictures) else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (BakeError, OSError) as error:
        sys.exit(str(error))

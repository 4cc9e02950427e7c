"""Cuts the game's font down to the characters that it can need."""

import subprocess

from common import cached, cached_text, digest

SOURCE_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc"
SIMPLIFIED_CHINESE_FACE = 2
GB2312_ROWS = [0xA1, 0xA3, *range(0xB0, 0xD8)]  # Punctuation, full-width forms and the level 1 characters.


def common_characters():
    """What players' names and typed text are made of."""
    pairs = (bytes([row, cell]) for row in GB2312_ROWS for cell in range(0xA1, 0xFF))
    return {pair.decode("gb2312", "ignore") for pair in pairs} | set(map(chr, range(0x20, 0x7F))) | set("¥·—")


def bake(text_files):
    """Returns the cut font's file in the cache."""
    characters = common_characters()
    for path in text_files:
        characters.update(path.read_bytes().decode("utf-8", "ignore"))
    text = "".join(sorted(character for character in characters if character >= " "))

    def cut(output):
        options = [f"--face-index={SIMPLIFIED_CHINESE_FACE}", "--no-hinting", "--drop-tables+=GSUB,GPOS,BASE,vhea,vmtx,VORG"]
        subprocess.run(["hb-subset", SOURCE_FONT, *options, f"--text-file={cached_text(text)}", "-o", output], check=True)

    return cached(digest(SOURCE_FONT, text), ".otf", cut)

"""Packs an art folder's sprites onto atlas pages, each a WebP picture with an index beside it."""

from collections import defaultdict

from PIL import Image

import svg
from common import cached, cached_text, digest, tools_digest

PAGE_SIDE = 2048
BLEED = 2  # Edge pixels are repeated this far, so that filtering never reaches a neighbour.
SEVEN_BITS = bytes(value & 0xFE | value >> 7 for value in range(256))  # Looks the same, and packs better.
GROUPS_FILE = "atlases.txt"
DEFAULT_GROUP = "other"


class Page:
    """Places each sprite at the highest free spot of a skyline."""

    def __init__(self):
        self.places = []
        self.size = (0, 0)
        self.skyline = [(0, 0)]  # (left, depth) of each run, from left to right.

    def add(self, sprite):
        width, height = (side + 2 * BLEED for side in sprite.pixels)
        spots = [(self._depth(x, x + width), x) for x, _ in self.skyline if x + width <= PAGE_SIDE]
        y, x = min(spots)
        if y + height > PAGE_SIDE:
            return False
        right = x + width
        before = [run for run in self.skyline if run[0] < x]
        after = [run for run in self.skyline if run[0] > right]
        self.skyline = [*before, (x, y + height), (right, self._depth(right, right + 1)), *after]
        self.places.append((sprite, x + BLEED, y + BLEED))
        self.size = (max(self.size[0], right), max(self.size[1], y + height))
        return True

    def _depth(self, left, right):
        under = [depth for x, depth in self.skyline if x <= left][-1]
        return max([under] + [depth for x, depth in self.skyline if left < x < right])

    def index(self):
        """A line for each sprite, as SpriteLibrary reads it."""
        lines = []
        for sprite, x, y in self.places:
            corners = (x, y + sprite.pixels[1], x + sprite.pixels[0], y)
            uv = [value / side for value, side in zip(corners, self.size * 2)]
            numbers = [*sprite.size, *sprite.pivot, *sprite.slice, *uv]
            lines.append("\t".join([sprite.name, *(f"{number:.8g}" for number in numbers)]) + "\n")
        return cached_text("".join(lines))

    def picture(self):
        key = digest(tools_digest(), *((sprite.key, x, y) for sprite, x, y in self.places))
        return cached(key, ".webp", self._paint)

    def _paint(self, output):
        page = Image.new("RGBa", self.size)
        for sprite, x, y in self.places:
            page.paste(with_bleed(Image.open(sprite.rasterise()).convert("RGBA").convert("RGBa")), (x - BLEED, y - BLEED))
        # The game wants the premultiplied bytes just as they are.
        picture = Image.frombytes("RGBA", self.size, page.tobytes().translate(SEVEN_BITS))
        picture.save(output, lossless=True, exact=True, method=3, quality=50)


def with_bleed(image):
    width, height = image.size
    grown = image.crop((-BLEED, -BLEED, width + BLEED, height + BLEED))
    for step in range(BLEED):
        grown.paste(image.crop((0, 0, 1, height)), (step, BLEED))
        grown.paste(image.crop((width - 1, 0, width, height)), (BLEED + width + step, BLEED))
    for step in range(BLEED):
        grown.paste(grown.crop((0, BLEED, grown.width, BLEED + 1)), (0, step))
        grown.paste(grown.crop((0, BLEED + height - 1, grown.width, BLEED + height)), (0, BLEED + height + step))
    return grown


def area(sprite):
    return sprite.pixels[0] * sprite.pixels[1]


def page_of(sprites):
    """Returns a page with all of the sprites, or None if they do not fit."""
    page = Page()
    tallest_first = sorted(sprites, key=lambda sprite: (-sprite.pixels[1], -sprite.pixels[0], sprite.name))
    return page if sum(map(area, sprites)) <= PAGE_SIDE**2 and all(map(page.add, tallest_first)) else None


def pack(sprites):
    """The largest sprites spill onto further pages: small ones are drawn many at a time, and must stay together."""
    waiting = sorted(sprites, key=lambda sprite: (area(sprite), sprite.name))
    while waiting:
        count = len(waiting)
        while not (page := page_of(waiting[:count])):
            count -= 1
        yield page
        waiting = waiting[count:]


def read_groups(folder):
    """Maps top-level folder names to the group that each line ("group: Folder Folder") puts them in."""
    path = folder / GROUPS_FILE
    lines = path.read_text(encoding="utf-8").splitlines() if path.exists() else []
    entries = [line.partition("#")[0].partition(":") for line in lines]
    return {member: group.strip() for group, _, members in entries for member in members.split()}


def bake(folder, library_folders, prefix, pool):
    """Returns the atlas files, as {path in the baked content: file in the cache}."""
    library = svg.Library(library_folders)
    group_of = read_groups(folder)
    groups = defaultdict(list)
    for path in svg.sprite_files(folder):
        name = path.relative_to(folder).with_suffix("")
        groups[group_of.get(name.parts[0], DEFAULT_GROUP)].append(svg.load_sprite(path, name.as_posix(), library))
    list(pool.map(svg.Sprite.rasterise, [sprite for sprites in groups.values() for sprite in sprites]))

    pages = {
        f"Atlases/{prefix}-{group}-{number}": page
        for group, sprites in groups.items()
        for number, page in enumerate(pack(sprites))
    }
    files = {f"{name}.webp": picture for name, picture in zip(pages, pool.map(Page.picture, pages.values()))}
    return files | {f"{name}.index": page.index() for name, page in pages.items()}

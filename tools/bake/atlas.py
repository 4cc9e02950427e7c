"""Packs an art folder's sprites onto atlas pages, each a WebP picture, and writes one index of them.

Small sprites share pages; a large picture is a page of its own. The game keeps the shared pages of the folders
in atlases.txt, all on one texture, and loads every other page when it shows.
"""

from collections import defaultdict

from PIL import Image

import svg
from common import cached, cached_text, digest, tools_digest

PAGE_ROOM = (1024, 512)  # Decodes in a fraction of a frame.
LARGEST_SHARING = 85_000  # Pixels.
BLEED = 2  # Edge pixels are repeated this far, so that filtering never reaches a neighbour.
SEVEN_BITS = bytes(value & 0xFE | value >> 7 for value in range(256))  # Looks the same, and packs better.
GROUPS_FILE = "atlases.txt"


class Page:
    """Places each sprite at the highest free spot of a skyline."""

    def __init__(self, room):
        self.room = room
        self.places = []
        self.size = (0, 0)
        self.skyline = [(0, 0)]  # (left, depth) of each run, from left to right.

    def add(self, sprite):
        width, height = footprint(sprite)
        spots = [(self._depth(x, x + width), x) for x, _ in self.skyline if x + width <= self.room[0]]
        y, x = min(spots)
        if y + height > self.room[1]:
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

    def index(self, twins):
        """Yields a line for each sprite and for those that look just like it, as SpriteLibrary reads it."""
        for placed, x, y in self.places:
            corners = (x, y + placed.pixels[1], x + placed.pixels[0], y)
            uv = [value / side for value, side in zip(corners, self.size * 2)]
            for sprite in twins[placed.name]:
                numbers = [*sprite.size, *sprite.pivot, *sprite.slice, *uv, sprite.pixels[0] / sprite.size[0]]
                yield "\t".join(["", sprite.name, *(f"{number:.8g}" for number in numbers)])

    def picture(self):
        key = digest(tools_digest(), *((sprite.key, x, y) for sprite, x, y in self.places))
        return cached(key, ".webp", self._paint)

    def _paint(self, output):
        page = Image.new("RGBa", self.size)
        for sprite, x, y in self.places:
            page.paste(with_bleed(sprite), (x - BLEED, y - BLEED))
        # The game wants the premultiplied bytes just as they are.
        picture = Image.frombytes("RGBA", self.size, page.tobytes().translate(SEVEN_BITS))
        # The encoder's most thorough search takes seconds a page, once, and gives pages that are a seventh
        # smaller and decode a fifth faster, in the frame that first shows them.
        picture.save(output, lossless=True, exact=True, method=6, quality=100)


def footprint(sprite):
    """Even sides keep neighbours apart on the half-size copy that the game makes of each page."""
    return tuple(side + side % 2 + 2 * BLEED for side in sprite.pixels)


def with_bleed(sprite):
    image = Image.open(sprite.rasterise()).convert("RGBA").convert("RGBa")
    width, height = footprint(sprite)
    grown = image.crop((-BLEED, -BLEED, width - BLEED, height - BLEED))
    right, bottom = BLEED + image.width, BLEED + image.height
    for x in [*range(BLEED), *range(right, width)]:
        edge = BLEED if x < BLEED else right - 1
        grown.paste(grown.crop((edge, 0, edge + 1, height)), (x, 0))
    for y in [*range(BLEED), *range(bottom, height)]:
        edge = BLEED if y < BLEED else bottom - 1
        grown.paste(grown.crop((0, edge, width, edge + 1)), (0, y))
    return grown


def area(sprite):
    return sprite.pixels[0] * sprite.pixels[1]


def is_large(sprite):
    return area(sprite) > LARGEST_SHARING or any(side > limit for side, limit in zip(footprint(sprite), PAGE_ROOM))


def pack(sprites):
    """Yields pages, each filled with the tallest of the remaining sprites that fit it."""
    waiting = sorted(sprites, key=lambda sprite: (-sprite.pixels[1], -sprite.pixels[0], sprite.name))
    while waiting:
        page = Page(PAGE_ROOM)
        waiting = [sprite for sprite in waiting if not page.add(sprite)]
        yield page


def lay_out(group, sprites, kept):
    """Yields (name, page, whether the game keeps it)."""
    for number, page in enumerate(pack([sprite for sprite in sprites if not is_large(sprite)])):
        yield f"{group}-{number}", page, kept
    for sprite in sprites:
        if is_large(sprite):
            page = Page(footprint(sprite))
            page.add(sprite)
            yield sprite.name, page, False


def without_twins(sprites, twins):
    """Returns one sprite for each distinct picture, and notes under its name all that share it."""
    firsts = {}
    for sprite in sprites:
        twins[firsts.setdefault(sprite.rasterise().read_bytes(), sprite).name].append(sprite)
    return list(firsts.values())


def read_groups(folder):
    """Maps folder names to the group that each line ("group: Folder Folder") puts them in."""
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
        listed = (group for member, group in group_of.items() if name.is_relative_to(member))
        groups[next(listed, name.parts[0])].append(svg.load_sprite(path, name.as_posix(), library))
    list(pool.map(svg.Sprite.rasterise, [sprite for sprites in groups.values() for sprite in sprites]))

    twins, pages, index = defaultdict(list), {}, []
    for group, sprites in groups.items():
        for name, page, kept in lay_out(group, without_twins(sprites, twins), group in group_of.values()):
            file = f"Atlases/{prefix}/{name}.webp"
            pages[file] = page
            index += ["\t".join([file, *map(str, page.size), "kept" if kept else "passing"]), *page.index(twins)]
    files = dict(zip(pages, pool.map(Page.picture, pages.values())))
    return files | {f"Atlases/{prefix}.index": cached_text("".join(line + "\n" for line in index))}

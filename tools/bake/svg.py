"""Turns a sprite's SVG, and the library shapes that it names, into a picture."""

import copy
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree
from xml.parsers import expat

from common import BakeError, cached, digest

PIXELS_PER_UNIT = 1.44  # A 750-wide canvas is sharp on a 1080-wide screen.
LARGEST_SIDE = 2040
LIBRARY_FOLDER = "defs"
ROOT_DEFAULTS = {
    "xmlns": "http://www.w3.org/2000/svg",
    "font-family": "Noto Sans CJK SC",
    "font-weight": "900",
    "text-anchor": "middle",
    "text-rendering": "geometricPrecision",
    "stroke-linejoin": "round",
    "stroke-linecap": "round",
}
PAINT_REFERENCE = re.compile(r"url\(['\"]?#([^)'\"]+)")


class Element(ElementTree.Element):
    """An element that remembers where it was written."""

    source = ("", 0)


def parse(path):
    parser = expat.ParserCreate()
    builder = ElementTree.TreeBuilder(element_factory=Element)

    def start(tag, attributes):
        if "xlink:href" in attributes:
            attributes["href"] = attributes.pop("xlink:href")
        builder.start(tag, attributes).source = (path, parser.CurrentLineNumber)

    parser.StartElementHandler = start
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = builder.data
    try:
        parser.Parse(Path(path).read_bytes(), True)
    except expat.ExpatError as error:
        raise BakeError(path, error.lineno, expat.ErrorString(error.code)) from None
    return builder.close()


def references(tree):
    """Yields (id, element) for each id that the tree refers to."""
    for element in tree.iter():
        for name, value in element.items():
            if name == "href" and value.startswith("#"):
                yield value[1:], element
            elif "url(" in value:
                yield from ((found, element) for found in PAINT_REFERENCE.findall(value))


def named(tree):
    return [element for element in tree.iter() if "id" in element.attrib]


class Library:
    """The named paints and shapes in the defs folders of some art folders."""

    def __init__(self, art_folders):
        self.elements = {}
        for folder in art_folders:
            for path in sorted((folder / LIBRARY_FOLDER).rglob("*.svg")):
                for element in named(parse(path)):
                    self._add(element)

    def _add(self, element):
        first = self.elements.setdefault(element.get("id"), element)
        if first is not element:
            raise BakeError(*element.source, 'id "{}" is taken by {}:{}'.format(element.get("id"), *first.source))

    def complete(self, root):
        """Appends whatever the sprite refers to and does not define itself."""
        known = {element.get("id") for element in named(root)}
        borrowed = Element("defs")
        pending = list(references(root))
        while pending:
            name, user = pending.pop()
            if name in known:
                continue
            if name not in self.elements:
                raise BakeError(*user.source, f'nothing has the id "{name}"')
            element = self.elements[name]
            known.update(inner.get("id") for inner in named(element))
            pending.extend(references(element))
            borrowed.append(copy.copy(element))
        root.append(borrowed)


def numbers(root, attribute, count, default=None):
    try:
        values = [float(word) for word in root.get(attribute, default or "").replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise BakeError(*root.source, f"{attribute} needs {count} number(s)")
    return values


@dataclass
class Sprite:
    name: str
    path: Path
    size: tuple  # Reference pixels.
    pivot: tuple  # From 0 to 1, y up.
    slice: tuple  # Left, top, right, bottom.
    pixels: tuple
    document: str

    @property
    def key(self):
        return digest(self.document)

    def rasterise(self):
        """Returns the path of the sprite's PNG."""
        return cached(self.key, ".png", self._convert)

    def _convert(self, output):
        result = subprocess.run(["rsvg-convert", "-o", output], input=self.document.encode(), capture_output=True)
        if result.returncode != 0:
            raise BakeError(self.path, 1, result.stderr.decode().strip())


def load_sprite(path, name, library, pixels_per_unit=PIXELS_PER_UNIT):
    root = parse(path)
    left, top, width, height = numbers(root, "viewBox", 4)
    borders = numbers(root, "data-slice", 4, "0 0 0 0")
    (scale,) = numbers(root, "data-scale", 1, "1")
    if min(width, height, scale) <= 0:
        raise BakeError(*root.source, "the viewBox's size and data-scale must be above zero")
    if borders[0] + borders[2] > width or borders[1] + borders[3] > height:
        raise BakeError(*root.source, "data-slice is larger than the viewBox")
    pivots = {"centre": (0.5, 0.5), "center": (0.5, 0.5), "origin": (-left / width, (top + height) / height)}
    pivot = pivots.get(root.get("data-pivot", "centre"))
    if pivot is None:
        raise BakeError(*root.source, 'data-pivot is "origin" or "centre"')

    # A backdrop that is too tall for an atlas page gives up a little sharpness.
    density = min(pixels_per_unit * scale, LARGEST_SIDE / max(width, height))
    pixels = (max(1, round(width * density)), max(1, round(height * density)))
    root.attrib = {**ROOT_DEFAULTS, **root.attrib}
    root.attrib.update(width=str(pixels[0]), height=str(pixels[1]), preserveAspectRatio="none")
    library.complete(root)
    return Sprite(name, path, (width, height), pivot, tuple(borders), pixels, ElementTree.tostring(root, "unicode"))


def sprite_files(folder):
    return [path for path in sorted(folder.rglob("*.svg")) if LIBRARY_FOLDER not in path.relative_to(folder).parts]

"""What every step of the content build shares: errors, the cache and careful writing."""

import functools
import hashlib
import os
import tempfile
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "simmer"


class BakeError(Exception):
    """A fault in a source file, worded as a compiler would word it."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: error: {message}")


def digest(*parts):
    return hashlib.sha1("\0".join(map(str, parts)).encode()).hexdigest()


@functools.cache
def tools_digest():
    """Changes when the code that lays out and paints the atlases does."""
    return digest(*(Path(__file__).with_name(name).read_text() for name in ("atlas.py", "svg.py")))


def cached(key, suffix, make):
    """Returns the cache's file for `key`, first calling `make(path)` if there is none.

    All build folders share the cache, so a file gets its name only once it is whole.
    """
    path = CACHE / key[:2] / (key + suffix)
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=path.parent) as folder:
            draft = Path(folder) / path.name
            make(draft)
            draft.replace(path)
    return path


def cached_text(text):
    return cached(digest(text), ".txt", lambda path: path.write_text(text, encoding="utf-8"))

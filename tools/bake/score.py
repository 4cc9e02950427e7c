"""Reads a .sound file (see docs/sound.md) and writes its tracks as a MIDI file."""

import re
import struct
from dataclasses import dataclass, field
from fractions import Fraction

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "dulcimer": 15, "bass": 32, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 48, "trumpet": 56, "brass": 61, "piccolo": 72, "flute": 73, "lute": 106,
    "zither": 107, "kalimba": 108, "fiddle": 110, "woodblock": 115, "taiko": 116, "drums": 0,
}
DRUMS = {
    "kick": 36, "rim": 37, "clap": 39, "tom": 45, "crash": 49, "china": 52, "tambourine": 54,
    "splash": 55, "shaker": 70, "clave": 75, "tick": 76, "tock": 77, "triangle": 81,
}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DRUM_CHANNEL = 9
TICKS_PER_BEAT = 960
BEATS_PER_BAR = 4
VELOCITY = {"": 88, "!": 112, "?": 60}
TREMOLO_STROKE = Fraction(1, 8)


class ScoreError(Exception):
    """A mistake in a .sound file."""


@dataclass
class Note:
    start: Fraction
    length: Fraction
    keys: list
    velocity: int
    tremolo: bool


@dataclass
class Track:
    instrument: str
    volume: int = 100
    reverb: int = 40
    transpose: int = 0
    step: int = 8
    notes: list = field(default_factory=list)
    beats: Fraction = Fraction(0)

    def play(self, text):
        """Appends a line of steps; a bracketed group shares one step."""
        step = Fraction(BEATS_PER_BAR, self.step)
        for group, token in re.findall(r"\(([^)]*)\)|(\S+)", text):
            if token == "|":
                if self.beats % BEATS_PER_BAR:
                    raise ScoreError(f"bar {self.beats // BEATS_PER_BAR + 1} has the wrong length")
                continue
            parts = group.split() or [token]
            for part in parts:
                self._advance(part, step / len(parts))

    def _advance(self, token, length):
        if token == "-" and self.notes:
            self.notes[-1].length += length
        elif token != ".":
            names, tremolo, stress = re.fullmatch(r"(.*?)(~?)([!?]?)", token).groups()
            keys = [self._key(name) for name in names.split("+")]
            self.notes.append(Note(self.beats, length, keys, VELOCITY[stress], bool(tremolo)))
        self.beats += length

    def _key(self, name):
        if self.instrument == "drums" and name in DRUMS:
            return DRUMS[name]
        pitch = re.fullmatch(r"([A-G])(b?)(\d)", name)
        if not pitch:
            raise ScoreError(f"unknown note '{name}'")
        letter, flat, octave = pitch.groups()
        return 12 * (int(octave) + 1) + SEMITONES[letter] - len(flat) + self.transpose


@dataclass
class Score:
    tempo: float = 120
    peak: float = -4
    length: float = 0
    loop: bool = False
    tracks: list = field(default_factory=list)
    recipes: list = field(default_factory=list)
    phrases: dict = field(default_factory=dict)

    @property
    def seconds(self):
        """How long the notes last, without their ringing out."""
        return float(max(track.beats for track in self.tracks)) * 60 / self.tempo

    def read(self, line):
        word, _, rest = line.partition(" ")
        if word in ("tempo", "peak", "length"):
            setattr(self, word, float(rest))
        elif word == "loop":
            self.loop = True
        elif word == "synth":
            self.recipes.append(line.split())
        elif word == "phrase":
            name, _, steps = rest.partition(" ")
            self.phrases[name] = self.phrases.get(name, "") + " " + self._expand(steps)
        elif word == "track":
            self._add_track(*rest.split())
        elif self.tracks:
            self.tracks[-1].play(self._expand(line))
        else:
            raise ScoreError(f"unknown line '{word}'")

    def _add_track(self, instrument, *options):
        if instrument not in INSTRUMENTS:
            raise ScoreError(f"unknown instrument '{instrument}'")
        settings = {name: int(value) for name, value in (o.split("=") for o in options)}
        self.tracks.append(Track(instrument, **settings))

    def _expand(self, text):
        def phrase(match):
            if match[1] not in self.phrases:
                raise ScoreError(f"unknown phrase '{match[1]}'")
            return (self.phrases[match[1]] + " ") * int(match[2] or 1)

        return re.sub(r"\$([\w-]+)(?:\*(\d+))?", phrase, text)


def parse(path):
    score = Score()
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        try:
            if text := line.partition("#")[0].strip():
                score.read(text)
        except (ScoreError, ValueError, TypeError) as error:
            raise ScoreError(f"{path}:{number}: {error}") from None
    if score.loop and len({track.beats for track in score.tracks}) != 1:
        raise ScoreError(f"{path}: the tracks of a loop must be equally long")
    if not score.loop and score.length <= 0:
        raise ScoreError(f"{path}: a sound needs a length")
    return score


def _strokes(note):
    """A plain note is one stroke; a tremolo is a run of softer ones after the first."""
    if not note.tremolo:
        return [(note.start, note.length, note.velocity)]
    return [(note.start + i * TREMOLO_STROKE, TREMOLO_STROKE, note.velocity - (22 if i else 0))
            for i in range(int(note.length / TREMOLO_STROKE))]


def _track_events(track, channel):
    yield 0, bytes([0xC0 | channel, INSTRUMENTS[track.instrument]])
    yield 0, bytes([0xB0 | channel, 7, track.volume])
    yield 0, bytes([0xB0 | channel, 91, track.reverb])
    for note in track.notes:
        for start, length, velocity in _strokes(note):
            for key in note.keys:
                yield int(start * TICKS_PER_BEAT), bytes([0x90 | channel, key, velocity])
                yield int((start + length) * TICKS_PER_BEAT) - 1, bytes([0x80 | channel, key, 0])


def _variable_length(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.append(0x80 | value & 0x7F)
    return bytes(reversed(groups))


def to_midi(score, tail_seconds):
    """The score as a single-track MIDI file that runs on for the last notes to ring out."""
    events = [(0, b"\xff\x51\x03" + round(60e6 / score.tempo).to_bytes(3, "big"))]
    for index, track in enumerate(score.tracks):
        events += _track_events(track, DRUM_CHANNEL if track.instrument == "drums" else index)
    end = int((score.seconds + tail_seconds) * score.tempo / 60 * TICKS_PER_BEAT)
    events.append((end, b"\xff\x2f\x00"))

    body, previous = b"", 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        body += _variable_length(tick - previous) + message
        previous = tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_BEAT)
    return header + struct.pack(">4sI", b"MTrk", len(body)) + body

#!/usr/bin/python3
"""Clicks about in the real game on the current X display, kills it, and starts it again on the same saves."""

import os
import random
import subprocess
import time
from functools import partial

from harness import ADVANCED, PATIENCE_SECONDS, Saves, expect, main


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True, timeout=60).stdout


def wait_for_first_save(saves, before):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while saves.records() == before:
        expect(time.monotonic() < deadline, "nothing was saved")
        time.sleep(0.5)


def play_and_kill(program, saves, chance):
    before = saves.records()
    environment = os.environ | {"XDG_DATA_HOME": str(saves.root), "SDL_VIDEODRIVER": "x11"}
    with open(saves.root / "log", "w") as log, subprocess.Popen(program, env=environment, stderr=log) as game:
        try:
            window = xdotool("search", "--sync", "--onlyvisible", "--pid", game.pid).split()[0]
            geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
            wait_for_first_save(saves, before)
            end = time.monotonic() + chance.uniform(1, 8)
            while time.monotonic() < end:
                x, y = (chance.randrange(int(geometry[side])) for side in ("WIDTH", "HEIGHT"))
                xdotool("mousemove", "--window", window, x, y, "click", 1)
            expect(game.poll() is None, "the game ended by itself")
        finally:
            game.kill()

    # The terminal, and the engine's log that the program keeps beside the saves.
    said = [line for file in (saves.root / "log", saves.folder / "simmer.log") if file.exists()
            for line in file.read_text(errors="replace").splitlines()]
    expect(said, "the game wrote no log")
    complaints = [line for line in said if line.startswith("error:") or "It is kept as" in line]
    expect(not complaints, complaints)
    expect(saves.records().keys() >= before.keys(), "a record was lost")


def cases(driver, long):
    saves = Saves(ADVANCED)
    for kill in range(10 if long else 2):
        yield f"kill {kill}", partial(play_and_kill, driver.program, saves, random.Random(kill))


main(__doc__, cases)

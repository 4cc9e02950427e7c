#!/usr/bin/python3
"""Kills the driver at random moments. Its saves must be those of the last frame that it completed."""

import json
import random
import subprocess
import time
from functools import partial

from harness import ADVANCED, VARIANTS, Saves, expect, main

SETTLING_SECONDS = 0.004


def script(saves, events):
    return f"trace {saves.root / 'trace'}\nlaunch\nmonkey {events}"


def traced(saves):
    trace = saves.root / "trace"
    return trace.read_bytes().split(b"\n")[:-1] if trace.exists() else []


def state_after(start, steps):
    records = dict(start)
    for step in steps:
        records |= json.loads(step)
    return {key: text for key, text in records.items() if text is not None}


def kill_and_relaunch(driver, start, events, reference, chance, **options):
    saves = Saves(start)
    # The moment is chosen by progress rather than by the clock, so that it does not depend on the machine.
    enough = chance.randrange(sum(map(len, reference)) * 9 // 10)
    trace = saves.root / "trace"
    with driver.start(saves, script(saves, events), stderr=subprocess.DEVNULL, **options) as game:
        while game.poll() is None and not (trace.exists() and trace.stat().st_size >= enough):
            time.sleep(0.001)
        time.sleep(chance.uniform(0, SETTLING_SECONDS))
        game.kill()
    expect(game.returncode < 0, "the game ended before it was killed")

    done = len(traced(saves))
    # The kill may have come between a commit and its line in the trace.
    expect(saves.records() in (state_after(start, reference[:done]), state_after(start, reference[: done + 1])),
           f"the saves are not those of step {done}")
    log = driver.run(saves, "launch 60\nwait 5\nmonkey 20", **options)
    expect("It is kept as" not in log, "the relaunch set something aside")


def cases(driver, long):
    games = [(variant, start) for variant in VARIANTS for start in ({}, ADVANCED)] if long else [(1, ADVANCED)]
    events, kills = (600, 1000) if long else (60, 3)
    for seed, (variant, start) in enumerate(games):
        saves = Saves(start)
        driver.run(saves, script(saves, events), variant=variant, seed=seed)
        # The kills are shared out as evenly as they go.
        for kill in range(seed, kills, len(games)):
            name = f"seed {seed}, kill {kill}"
            yield name, partial(kill_and_relaunch, driver, start, events, traced(saves), random.Random(name),
                                variant=variant, seed=seed)


main(__doc__, cases)

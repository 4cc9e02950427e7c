#!/usr/bin/python3
"""Plays every variant from a new and an advanced save, by random events and with a host that answers late, twice,
wrongly or never. The monkey fails the run on an engine error, a negative count, a reward paid twice or a screen
with no way on; the sanitizers of the check build fail it on anything worse."""

from functools import partial

from harness import ADVANCED, VARIANTS, Saves, main

LONG_EVENTS = 1_000_000
SEEDS_A_GAME = 4


def play(driver, start, events, **options):
    saves = Saves(start)
    driver.run(saves, f"launch\nmonkey {events}\nquit\nlaunch 86400\nmonkey 20", host="scripted",
               patience=events, **options)


def cases(driver, long):
    games = [(variant, name, start) for variant in VARIANTS for name, start in (("new", {}), ("advanced", ADVANCED))]
    if not long:
        games, seeds, events = games[-1:], 1, 300
    else:
        seeds, events = SEEDS_A_GAME, -(-LONG_EVENTS // (len(games) * SEEDS_A_GAME))
    for variant, name, start in games:
        for seed in range(1, seeds + 1):
            yield (f"variant {variant}, {name}, seed {seed}",
                   partial(play, driver, start, events, variant=variant, seed=seed))


main(__doc__, cases)

#!/usr/bin/python3
"""The same seed and script give the same records, frame by frame, and the same screenshots."""

from functools import partial

from harness import ADVANCED, VARIANTS, Saves, expect, main


def play(driver, start, shots, events, gallery, **options):
    saves = Saves(start)
    output = saves.root / "output"
    output.mkdir()
    lines = [f"trace {output}/trace", "launch"]
    lines += [f"monkey {events}\nshot {output}/{shot:03}.png" for shot in range(shots)]
    driver.run(saves, f"gallery {output}" if gallery else "\n".join(lines), **options)
    return {path.name: path.read_bytes() for path in output.iterdir()}


def check(run, seed):
    first, second = run(seed=seed), run(seed=seed)
    different = sorted(name for name in first | second if first.get(name) != second.get(name))
    expect(not different, f"two runs differ in {different}")


def check_that_seeds_matter(run):
    expect(run(seed=1) != run(seed=2), "two seeds give the same run")


def cases(driver, long):
    if not long:
        yield "variant 1", partial(check, partial(play, driver, ADVANCED, 2, 40, False, variant=1), 1)
        return
    for variant in VARIANTS:
        for name, start in ("new", {}), ("advanced", ADVANCED):
            run = partial(play, driver, start, 15, 150, False, variant=variant)
            yield f"variant {variant}, {name}", partial(check, run, variant)
    yield "gallery", partial(check, partial(play, driver, {}, 0, 0, True), 1)
    yield "other seed", partial(check_that_seeds_matter, partial(play, driver, {}, 1, 100, False))


main(__doc__, cases)

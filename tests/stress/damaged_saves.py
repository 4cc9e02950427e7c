#!/usr/bin/python3
"""Whatever is wrong with the saves, the game says so, overwrites nothing that it could not read, and starts."""

import json
import random
import resource
import shutil
import signal
import subprocess
import tempfile
import zlib
from contextlib import contextmanager
from functools import partial

from harness import ADVANCED, VARIANTS, Saves, expect, main

PLAY = "launch\nwait 4\nmonkey {}\nquit\nlaunch 86400\nwait 4"
LONGEST_LIST_TRIED = 2


def truncated(text):
    return "" if text.isdigit() else text[: len(text) // 2]  # Half a number is still a number.


def of_another_type(text):
    return "[1]" if not text.startswith("[") else '"text"'


def absurd_values(value):
    """Well-formed stand-ins for one value."""
    if isinstance(value, bool):
        return [not value]
    if isinstance(value, (int, float)):
        return [number for number in (-7, 0, 9999, 2**31 - 1, -(2**31), 3e38) if number != value
                and (isinstance(value, float) or isinstance(number, int))]
    if isinstance(value, str):
        return ["0001-01-01T00:00:00", "9999-12-31T23:59:59"] if value[4:5] == "-" else ["", "unknown"]
    if isinstance(value, list):
        return [[], value[:1], value[1:], value * 20] if value else [[-7], [9999], [{}]]
    if isinstance(value, dict) and value:
        names = list(value)
        return [{}, {name: value[name] for name in names[1:]}, value | {"9999": value[names[0]]}]
    return [{"9999": 9999}, {"9999": {}}] if value == {} else []


def absurd_forms(value, path=""):
    """(what was changed, the whole value) for each single change, at any depth."""
    for absurd in absurd_values(value):
        yield f"{path} = {json.dumps(absurd)[:40]}", absurd
    places = list(value if isinstance(value, dict) else range(len(value)) if isinstance(value, list) else [])
    if isinstance(value, list) or all(name.isdigit() for name in places):
        places = places[:LONGEST_LIST_TRIED]  # The other rows are more of the same.
    for place in places:
        for change, part in absurd_forms(value[place], f"{path}/{place}"):
            whole = value.copy()
            whole[place] = part
            yield change, whole


def play_with(driver, changed, events):
    saves = Saves({key: text for key, text in (ADVANCED | changed).items() if text is not None})
    seed = zlib.crc32(repr(changed).encode())
    return saves, driver.run(saves, PLAY.format(events), variant=VARIANTS[seed % 3], seed=seed % 1000)


def check_unreadable(driver, changed, events):
    saves, log = play_with(driver, changed, events)
    records = saves.records()
    for key, text in changed.items():
        if records.get(key) != text:
            expect(records.get(f"{key}.unreadable.1") == text, f"{key} was overwritten")
            expect(f"{key} cannot be read" in log, f"nothing was said about {key}")


def check_sound_saves(driver):
    expect("It is kept as" not in play_with(driver, {}, 50)[1], "a sound record was set aside")


def check_damaged_database(driver, damage):
    saves = Saves(ADVANCED)
    damaged = damage(saves.file.read_bytes())
    saves.file.write_bytes(damaged)
    log = driver.run(saves, "launch\nwait 4")
    expect("is damaged" in log, "nothing was said")
    expect((saves.folder / "saves.db.damaged.1").read_bytes() == damaged, "the damaged file was changed")
    expect(saves.records(), "the new game was not saved")


def check_flipped_bytes(driver, seed):
    """Such damage may also hit unused space, or only one record."""
    saves, chance = Saves(ADVANCED), random.Random(seed)
    damaged = bytearray(saves.file.read_bytes())
    reach = chance.choice([100, 4096, len(damaged)])
    for _ in range(chance.choice([1, 5, 20])):
        damaged[chance.randrange(reach)] = chance.randrange(256)
    saves.file.write_bytes(damaged)
    log = driver.run(saves, "launch\nwait 4")
    expect("not be saved" not in log and "Saving failed" not in log, "the game can never save again")


def check_full_disk(driver, records, message):
    def forbid_writing():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))

    saves = Saves(records)
    log = driver.run(saves, "launch\nwait 4\nmonkey 10", preexec_fn=forbid_writing)
    expect(message in log, "nothing was said")
    expect(saves.records() == records, "the saves were changed")


@contextmanager
def small_disk(folder):
    """The folder on a file system of its own, of half a megabyte, with what it held."""
    held = folder.with_name("held")
    shutil.copytree(folder, held)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=512k", "tmpfs", folder], check=True)
    try:
        shutil.copytree(held, folder, dirs_exist_ok=True)
        yield folder / "filler"
    finally:
        subprocess.run(["umount", folder], check=True)


def can_mount():
    """Root can, unless it runs where mounting is kept from it."""
    with tempfile.TemporaryDirectory() as folder:
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4k", "tmpfs", folder], capture_output=True).returncode:
            return False
        subprocess.run(["umount", folder], check=True)
        return True


def ask(game, line):
    print(line, file=game.stdin, flush=True)
    return game.stdout.readline().strip()


def fill(filler):
    try:
        with open(filler, "wb") as space:
            while True:
                space.write(bytes(65536))
    except OSError:
        pass  # Full.


def check_disk_that_fills(driver, records, full_at_launch):
    """Fills the disk, plays, makes room, plays on and quits: what the saves then hold is the whole run."""
    saves = Saves(records)
    with small_disk(saves.folder) as filler:
        with driver.start(saves, None, stdin=subprocess.PIPE, stdout=subprocess.PIPE) as game:
            if full_at_launch:
                fill(filler)
            ask(game, "launch\nwait 4\nclock")
            fill(filler)
            ask(game, "monkey 20\nclock")
            expect("磁盘已满" in ask(game, "text DeviceNotice"), "nothing was said on the screen")
            filler.unlink()
            ask(game, "monkey 20\nclock")
            played = {key: json.loads(ask(game, f"record {key}")) for key in ADVANCED}
            log = game.communicate("quit\n")[1]
        expect("Saving failed" in log and "Saving works again" in log, "the terminal was not told")
        kept = saves.records()
    lost = [key for key, record in played.items()
            if record is not None and json.loads(kept.get(key, "null")) != record]
    expect(not lost, f"lost {lost[:3]}")


def check_second_copy(driver):
    saves = Saves(ADVANCED)
    with driver.start(saves, None, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as first:
        print("launch\nscene", file=first.stdin, flush=True)
        first.stdout.readline()
        before = saves.records()
        expect("another copy of the game" in driver.run(saves, "launch", status=1), "nothing was said")
        expect(saves.records() == before, "the saves were changed")
        first.communicate("wait 4\n")
    expect(first.returncode == 0, "the first copy was disturbed")


def record_cases(driver, long):
    events = 100 if long else 10
    for damage in truncated, of_another_type:
        everything = {key: damage(text) for key, text in ADVANCED.items()}
        yield f"all records {damage.__name__}", partial(check_unreadable, driver, everything, events)
        for key in ADVANCED if long else []:
            yield f"{key} {damage.__name__}", partial(check_unreadable, driver, {key: everything[key]}, events)

    forms = {key: [(change, json.dumps(form)) for change, form in absurd_forms(json.loads(text))] + [(" missing", None)]
             for key, text in ADVANCED.items()}
    for key, choices in forms.items():
        random.Random(key).shuffle(choices)
    for turn in range(max(map(len, forms.values())) if long else 2):
        changed = {key: choices[turn % len(choices)][1] for key, choices in forms.items()}
        yield f"all records absurd {turn}", partial(play_with, driver, changed, events)
    for key in forms if long else []:
        for change, text in forms[key]:
            yield f"absurd {key}{change}", partial(play_with, driver, {key: text}, events)


def cases(driver, long):
    yield "sound saves", partial(check_sound_saves, driver)
    yield "database cut short", partial(check_damaged_database, driver, truncated)
    yield "database with another table", partial(check_damaged_database, driver, lambda b: b.replace(b"value TEXT", b"walue TEXT"))
    yield "full disk", partial(check_full_disk, driver, ADVANCED, "Saving failed")
    yield "full disk at the first start", partial(check_full_disk, driver, {}, "will not be saved")
    yield "second copy", partial(check_second_copy, driver)
    if can_mount():
        yield "disk that fills and empties", partial(check_disk_that_fills, driver, ADVANCED, False)
        yield "disk full at the first start, then emptied", partial(check_disk_that_fills, driver, {}, True)
    for seed in range(100 if long else 0):
        yield f"database with flipped bytes {seed}", partial(check_flipped_bytes, driver, seed)
    yield from record_cases(driver, long)


main(__doc__, cases)

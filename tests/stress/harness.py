"""What the stress checks share: running the driver on a save folder, and reading and writing that folder."""

import argparse
import json
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from pathlib import Path

VARIANTS = (1, 2, 3)
PATIENCE_SECONDS = 300
NOW = "2026-03-06T12:00:00"  # Some hours after the advanced save was made.
# A few days of play, by key. A record that changes its form should go on reading this one.
ADVANCED = {key: json.dumps(record, ensure_ascii=False, separators=(",", ":"))
            for key, record in json.loads((Path(__file__).parent / "advanced_save.json").read_text()).items()}


class Failure(Exception):
    pass


def expect(holds, complaint):
    if not holds:
        raise Failure(complaint)


class Saves:
    """A temporary save folder that starts out with these records."""

    def __init__(self, records=None):
        self._temporary = tempfile.TemporaryDirectory(prefix="simmer-")
        self.root = Path(self._temporary.name)
        self.folder = self.root / "simmer"  # Where the game looks when `root` is XDG_DATA_HOME.
        self.file = self.folder / "saves.db"
        self.folder.mkdir()
        if records:
            with closing(sqlite3.connect(self.file)) as database, database:
                database.execute("PRAGMA synchronous = OFF")
                database.execute("PRAGMA journal_mode = WAL")
                database.execute("CREATE TABLE saves (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
                database.executemany("INSERT INTO saves VALUES (?, ?)", records.items())

    def records(self):
        """Reads a copy, so that recovering from a crash is left to the game."""
        with tempfile.TemporaryDirectory() as copy:
            shutil.copytree(self.folder, copy, dirs_exist_ok=True)
            with closing(sqlite3.connect(Path(copy, self.file.name))) as database:
                if not database.execute("SELECT * FROM sqlite_master").fetchall():
                    return {}
                return dict(database.execute("SELECT key, value FROM saves"))


class Driver:
    def __init__(self, program):
        self.program = program

    def start(self, saves, script, variant=3, seed=1, host="desktop", **popen):
        """With no script, the driver waits for its lines."""
        command = [self.program, "--save", saves.folder, "--now", NOW, "--variant", str(variant), "--seed", str(seed),
                   "--host", host]
        if script:
            (saves.root / "script").write_text(script)
            command.append(saves.root / "script")
        return subprocess.Popen(command, text=True, errors="replace", **{"stderr": subprocess.PIPE} | popen)

    def run(self, saves, script, status=0, patience=PATIENCE_SECONDS, **options):
        """Returns the log."""
        with self.start(saves, script, **options) as game:
            try:
                log = game.communicate(timeout=patience)[1]
            except subprocess.TimeoutExpired:
                game.kill()
                raise Failure("the game hangs") from None
        lines = log.splitlines()
        reasons = [line for line in lines if "runtime error" in line or "SUMMARY" in line] or lines[-1:]
        expect(game.returncode == status, f"status {game.returncode}: {' '.join(reasons)}")
        return log


def main(description, make_cases):
    """Runs the (name, check) pairs of make_cases(driver, long) and reports those that fail."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("program")
    parser.add_argument("--long", action="store_true", help="the long form")
    parser.add_argument("--only", default="", help="just the cases with this in their name")
    parser.add_argument("--jobs", type=int, default=1)
    options = parser.parse_args()

    def passes(case):
        name, check = case
        try:
            check()
            return True
        except Failure as failure:
            print(f"{name}: {failure}", flush=True)
            return False

    cases = [case for case in make_cases(Driver(options.program), options.long) if options.only in case[0]]
    with ThreadPoolExecutor(options.jobs) as pool:
        passed = sum(pool.map(passes, cases))
    print(f"{passed} of {len(cases)} cases pass.")
    sys.exit(0 if cases and passed == len(cases) else 1)

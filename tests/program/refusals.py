#!/usr/bin/python3
"""Starts the program where it cannot run, as a player would from the desktop's menu, and reads what it says:
refusals.py PROGRAM, on an X display of its own. Where there is a display, the reason shows in a box of its own
until the player closes it; everywhere it goes to the terminal, Chinese first; and the saves are left alone."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE_SECONDS = 60
TITLE = "咕嘟小馆无法运行"
UNKEPT = "存档无法写入（没有写入权限），本次游戏进度不会保存 / "
# What is checked here is what the player is told: no sound device is wanted, nor the sanitizer's leak report.
QUIET = {"SDL_AUDIODRIVER": "dummy", "ASAN_OPTIONS": "detect_leaks=0"}


def expect(condition, complaint):
    if not condition:
        sys.exit(complaint)


def xdotool(*words):
    return subprocess.run(["xdotool", *words], capture_output=True, text=True, timeout=PATIENCE_SECONDS).stdout


def boxes():
    """The windows named so. xdotool cannot read the name that the box is given, in UTF-8; xprop can."""
    return [window for window in xdotool("search", "--classname", ".*").split()
            if f'"{TITLE}"' in subprocess.run(["xprop", "-id", window, "_NET_WM_NAME"], capture_output=True,
                                              text=True, timeout=PATIENCE_SECONDS).stdout]


def start(program, saves, **variables):
    """The game, its terminal a file."""
    environment = {name: value for name, value in os.environ.items() if name != "SDL_VIDEODRIVER"}
    environment |= QUIET | {"XDG_DATA_HOME": str(saves)} | variables
    environment = {name: value for name, value in environment.items() if value is not None}
    terminal = tempfile.TemporaryFile("w+")
    game = subprocess.Popen(program, env=environment, stderr=terminal)
    game.terminal = terminal
    return game


def said(game):
    game.terminal.seek(0)
    return game.terminal.read()


def refusal(game):
    """What the terminal said, once the game has ended by itself."""
    try:
        game.wait(PATIENCE_SECONDS)
    except subprocess.TimeoutExpired:
        game.kill()
        sys.exit("The game neither ran nor stopped.")
    expect(game.returncode == 1, f"The game ended with status {game.returncode}: {said(game)}")
    return said(game)


def close_box(game, reason):
    """The box shows the reason until the player presses its button; the game ends only then."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (shown := boxes()):
        expect(game.poll() is None, f"The game ended with no box: {said(game)}")
        expect(time.monotonic() < deadline, "No box showed.")
        time.sleep(0.2)
    time.sleep(1)
    expect(game.poll() is None, "The game ended while its box showed.")
    # A key that comes before the box reads its keys is lost, as a player's would be; the player presses again.
    deadline = time.monotonic() + PATIENCE_SECONDS
    while game.poll() is None:
        expect(time.monotonic() < deadline, "The box stayed after Return.")
        xdotool("key", "--window", shown[0], "Return")
        try:
            game.wait(3)
        except subprocess.TimeoutExpired:
            pass
    terminal = refusal(game)
    expect(f"{TITLE}：{reason} / Simmer cannot run: " in terminal, f"The terminal said: {terminal}")


def no_display(program, root):
    terminal = refusal(start(program, root / "saves", DISPLAY=None, WAYLAND_DISPLAY=None))
    expect(f"{TITLE}：找不到可以显示游戏的屏幕 / Simmer cannot run: " in terminal, f"The terminal said: {terminal}")


def damaged_font(program, root):
    # The program reads the content beside itself.
    installed = root / "installed"
    installed.mkdir()
    shutil.copy(program, installed)
    content = Path(program).parent / "content"
    (installed / "content").mkdir()
    for entry in content.iterdir():
        if entry.name != "Font":
            (installed / "content" / entry.name).symlink_to(entry)
    (installed / "content" / "Font").mkdir()
    (installed / "content" / "Font" / "GameFont.otf").write_bytes(b"not a font" * 100)
    close_box(start(installed / Path(program).name, root / "saves"), "游戏文件已损坏或不完整，请重新安装游戏")


def no_save_folder(program, root):
    (root / "a file").write_text("")
    close_box(start(program, root / "a file" / "data"), "无法创建存档文件夹")


def await_saying(game, line, reading, what):
    """Waits, however busy the machine, until reading() holds the line; the game must run all the while."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while line not in reading():
        expect(game.poll() is None, f"The {what} ended: {said(game)}")
        expect(time.monotonic() < deadline, f"The {what} did not say {line!r}: {said(game)}")
        time.sleep(0.2)


def logged(saves):
    log = saves / "simmer" / "simmer.log"
    return log.read_text(errors="replace") if log.exists() else ""


def second_copy(program, root):
    saves = root / "saves"
    first = start(program, saves, SDL_VIDEODRIVER="offscreen")
    try:
        await_saying(first, "Simmer starts", lambda: logged(saves), "first copy")
        close_box(start(program, saves), "另一个咕嘟小馆正在使用同一份存档，请先关闭它")
        expect(first.poll() is None, "The first copy ended with the second.")
    finally:
        first.kill()
        first.wait()


def read_only_saves(program, root):
    """A folder that this user cannot write is left as it was, the log included."""
    saves = root / "saves"
    first = start(program, saves, SDL_VIDEODRIVER="offscreen")
    # The log begins once the saves are open.
    await_saying(first, "Simmer starts", lambda: logged(saves), "first run")
    time.sleep(1)
    first.terminate()
    first.wait(PATIENCE_SECONDS)
    folder = saves / "simmer"
    before = {path.name: path.read_bytes() for path in folder.iterdir()}
    expect("simmer.log" in before and "saves.db" in before, f"The first run left {sorted(before)}")
    folder.chmod(0o555)
    try:
        # Root passes any permission, so the game runs without that power, as a player does.
        game = start(["setpriv", "--bounding-set=-all", "--inh-caps=-all", program], saves,
                     SDL_VIDEODRIVER="offscreen")
        await_saying(game, UNKEPT, lambda: said(game), "game")
        # It plays a while, and writes nothing all the while.
        time.sleep(3)
        expect(game.poll() is None, f"The game ended: {said(game)}")
        game.terminate()
        game.wait(PATIENCE_SECONDS)
    finally:
        folder.chmod(0o755)
    after = {path.name: path.read_bytes() for path in folder.iterdir()}
    expect(after == before, f"The folder changed: {sorted(after)} against {sorted(before)}")


CASES = (no_display, damaged_font, no_save_folder, second_copy, read_only_saves)
for case in CASES if len(sys.argv) < 3 else [globals()[name] for name in sys.argv[2:]]:
    began = time.monotonic()
    print(f"{case.__name__}: ...", flush=True)
    with tempfile.TemporaryDirectory() as folder:
        case(sys.argv[1], Path(folder))
    print(f"{case.__name__}: as it should be, in {time.monotonic() - began:.1f} s", flush=True)

"""Passes ctest's output on with one short line a test, status and time first: python3 test_lines.py < OUTPUT.
The rest (the output of a failed test, the summary and the closing count) goes on as it is, and what each failed
test said is said again at the end, where a reader who sees only the last lines finds it."""

import re
import sys

WIDTH = 120
START = re.compile(r"^\s+Start\s+\d+: ")
RESULT = re.compile(r"^\s*(?P<count>\d+/\d+) Test\s+#\d+: (?P<name>.+?) \.*\s*"
                    r"(?P<status>(\*\*\*)?[A-Z][^.]*?)\s+(?P<time>[\d.]+) sec$")
SUMMARY = re.compile(r"^\d+% tests passed")
# A test of a parameter carries what the parameter is after its name.
PARAMETER = "  # GetParam() = "
# Of what a failed test said, the end tells why.
KEPT_LINES = 40


def shortened(name, room):
    """A name too long for its room keeps its start and its end."""
    if len(name) <= room:
        return name
    half = (room - 1) // 2
    return name[:half] + "…" + name[len(name) - (room - 1 - half):]


def short_line(match):
    status = match["status"].lstrip("*")
    head = f"{match['count']:>11} {status:<8} {float(match['time']):7.2f} s  "
    return head + shortened(match["name"].split(PARAMETER)[0], WIDTH - len(head))


sys.stdout.reconfigure(line_buffering=True)
failed = {}
hearing = None
for line in sys.stdin:
    if START.match(line):
        hearing = None
        continue
    result = RESULT.match(line.rstrip("\n"))
    if result:
        hearing = None
        if not result["status"].lstrip("*").startswith(("Passed", "Not Run")):
            hearing = failed.setdefault(result["name"].split(PARAMETER)[0], [])
    elif SUMMARY.match(line):
        hearing = None
    elif hearing is not None:
        hearing.append(line)
    print(short_line(result) if result else line, end="\n" if result else "")
for name, said in failed.items():
    print(f"\n{name} said, at its end:")
    print("".join(said[-KEPT_LINES:]), end="")

"""Passes ctest's output on with one short line a test, status and time first: python3 test_lines.py < OUTPUT.
The rest (the output of a failed test, the summary and the closing count) goes on as it is."""

import re
import sys

WIDTH = 120
START = re.compile(r"^\s+Start\s+\d+: ")
RESULT = re.compile(r"^\s*(?P<count>\d+/\d+) Test\s+#\d+: (?P<name>.+?) \.*\s*"
                    r"(?P<status>(\*\*\*)?[A-Z][^.]*?)\s+(?P<time>[\d.]+) sec$")
# A test of a parameter carries what the parameter is after its name.
PARAMETER = "  # GetParam() = "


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
for line in sys.stdin:
    if START.match(line):
        continue
    result = RESULT.match(line.rstrip("\n"))
    print(short_line(result) if result else line, end="\n" if result else "")

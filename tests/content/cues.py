"""Every cue that the code or the content names has a score, also where no test gets to play it."""

import re
import sys
from pathlib import Path

PROJECT = Path(__file__).parents[2]
NAMINGS = [
    r'"(\w+_(?:sfx|bgm)\d*)"',
    r'(?:PlaySFX|PlaySound|PlayMusic|PlayCue|StartLoop)\("(\w+)"',
    r'\b(?:sounds?|gameSounds|mAudio)="([\w ]+)"',
]

files = [path for glob in ("src/**/*.cpp", "src/**/*.h", "content/**/*.xml", "content/**/*.csv") for path in PROJECT.glob(glob)]
text = "\n".join(path.read_text() for path in files)
named = {cue for naming in NAMINGS for cues in re.findall(naming, text) for cue in cues.split()}
missing = named - {path.stem for path in PROJECT.glob("content/sound/*.sound")}
if missing or not named:
    sys.exit(f"There is no score for {sorted(missing)}.")
print(f"All {len(named)} named cues have a score.")

/*
 * A press raises the playing level by one, and does so before `LevelEntry::Reenter`, which goes
 * into whichever level is then playing.
 */
#include "level/entry/NextLevel.h"

#include "engine/ui/Button.h"
#include "level/entry/LevelEntry.h"
#include "restaurant/GameDate.h"

namespace simmer {

SIMMER_COMPONENT(NextLevel);

void NextLevel::Start() {
  GetNode().Get<Button>().AddListener([] {
    GameDate& date = GameDate::Instance();
    date.SetPlayingLevel(date.GetPlayingLevel() + 1);
    LevelEntry::Reenter();
  });
}

}  // namespace simmer

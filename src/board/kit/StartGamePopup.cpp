/*
 * Reads the level's file for its limit, and words it in steps for Moves and in seconds otherwise.
 */
#include "board/kit/StartGamePopup.h"

#include "board/kit/FileUtils.h"

namespace simmer {

SIMMER_COMPONENT(StartGamePopup);

void StartGamePopup::LoadLevelData(int numLevel) {
  const Level level = FileUtils::LoadLevel(numLevel);
  levelText->SetText("关卡{}", numLevel);
  text->SetText("在{}{}内完成目标", level.limit, level.limitType == LimitType::Moves ? "步" : "秒");
}

}  // namespace simmer

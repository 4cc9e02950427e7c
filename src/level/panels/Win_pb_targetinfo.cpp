/*
 * Loads a level by its number, fills the inherited row with its block goals and logs each one.
 */
#include "level/panels/Win_pb_targetinfo.h"

#include "board/kit/FileUtils.h"
#include "engine/core/Log.h"

namespace simmer {

SIMMER_COMPONENT(Win_pb_targetinfo);

void Win_pb_targetinfo::SetTypeinfosOnLevel(int level) {
  for ([[maybe_unused]] const BlockType kind : Show(FileUtils::LoadLevel(level))) Log(">>>>生成目标");
}

}  // namespace simmer

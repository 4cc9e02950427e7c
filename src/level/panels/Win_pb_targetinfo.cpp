#include "level/panels/Win_pb_targetinfo.h"

#include "board/kit/FileUtils.h"

namespace simmer {

SIMMER_COMPONENT(Win_pb_targetinfo);

void Win_pb_targetinfo::SetTypeinfosOnLevel(int level) { Show(FileUtils::LoadLevel(level)); }

}  // namespace simmer

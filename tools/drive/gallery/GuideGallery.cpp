#include "drive/Gallery.h"
#include "screens/guide/GuideMgr.h"

namespace simmer {

GALLERY(GuidePanel) {
  GuideMgr::SetInstance(std::make_shared<GuideMgr>(std::vector{guide::kLevelButton}));
  GuideMgr::Instance().TryShowGuide_104();
}

}  // namespace simmer

/*
 * Stages the tutorial's guides, one at a time. Each stage swaps in a tutorial with a single
 * pending guide, triggers it, and waits for its text.
 */
#include "drive/Gallery.h"
#include "screens/guide/GuideMgr.h"
#include "screens/manage/ManagePanel.h"

namespace simmer {
namespace {

/// The tutorial of a player for whom only that guide is pending.
GuideMgr& Pending(int id) {
  // Replaces the shared instance, so references to the former one must not be kept across this
  // call.
  GuideMgr::SetInstance(std::make_shared<GuideMgr>(std::vector{id}));
  return GuideMgr::Instance();
}

ManagePanel& OpenManagement(int pending) {
  // The tutorial is swapped before the panel opens, so the panel meets the new one.
  Pending(pending);
  return UIManager::Instance().ShowPopUp<ManagePanel>();
}

// Seconds left for the guide's text to type itself out.
constexpr double kTypingSeconds = 1;

}  // namespace

GALLERY(GuidePanel) {
  Pending(guide::kLevelButton).TryShowGuide_104();
  driver.Wait(kTypingSeconds);
}
GALLERY(GuidePanel_fixtures) {
  OpenManagement(guide::kFixtures);
  driver.Wait(kTypingSeconds);
}
GALLERY(GuidePanel_dishes) {
  OpenManagement(guide::kDishes).DishsTogClick(true);
  driver.Wait(kTypingSeconds);
}
GALLERY(GuidePanel_staff) {
  OpenManagement(guide::kStaff).StaffTogClick(true);
  driver.Wait(kTypingSeconds);
}

}  // namespace simmer

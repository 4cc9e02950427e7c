/*
 * Lets pooled icons fall to a spot and wait there for a tap, and follows the level flag to hide or
 * show the whole group. Drop takes an icon and wires its button; PickUp undoes that and gives back
 * both the icon and its spot.
 */
#include "screens/drops/DropIcons.h"

#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "restaurant/MainGameMgr.h"
#include "ui/UIExtension.h"
#include "ui/sound/MusicManager.h"

namespace simmer {
namespace {

constexpr float kFallSeconds = 0.5f;

}  // namespace

void DropIcons::Start() {
  MainGameMgr::Instance().IsRunningGameScense.Subscribe(
      *this, [this](bool inLevel) { inLevel ? HideCanvasGroup(&GetNode()) : ShowCanvasGroup(&GetNode()); });
  // The template itself joins the pool, so the first Drop uses it and clones are made only when
  // the pool is empty.
  ReturnIcon(*mRes);
}

Node& DropIcons::Drop(Vec2 from, Vec2 spot, Action onTap) {
  Node& icon = TakeIcon();
  icon.SetPosition(from);
  tween::Move(icon, spot, kFallSeconds).Eased(Ease::OutBack);
  AddOverrideListen(icon.Get<Button>(), [this, &icon, spot, onTap = std::move(onTap)] {
    if (onTap) onTap();
    PickUp(icon, spot);
    MusicManager::Instance().PlaySFX("collect_rate_sfx");
  });
  return icon;
}

void DropIcons::PickUp(Node& icon, Vec2 spot) {
  icon.StopJobs();
  icon.Get<Button>().onClick.Clear();
  // Subclasses find the spot by the icon's position, so an icon caught in mid-fall must be put on
  // its spot before FreeSpot.
  icon.SetPosition(spot);
  ReturnIcon(icon);
  FreeSpot(icon);
}

}  // namespace simmer

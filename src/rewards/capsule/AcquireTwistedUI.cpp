/*
 * Shows a prize's caption and icon, and runs the callback given to OnShow once the video has been
 * watched.
 */
#include "rewards/capsule/AcquireTwistedUI.h"

#include "bridge/ads/AdControl.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {
namespace {

constexpr float kGlowDegrees = 359;
constexpr float kGlowSeconds = 4;

}  // namespace

SIMMER_COMPONENT(AcquireTwistedUI);

void AcquireTwistedUI::Start() {
  AddOverrideListen(*btnGet, [this] { OnGet(); });
  tween::Rotate(*effet, effet->Rotation() + kGlowDegrees, kGlowSeconds).Eased(Ease::Linear).Loops(kForever);
}

void AcquireTwistedUI::OnShow(std::string info, CapsulePrize id, Action onGet) {
  txtInfo->SetText(std::move(info));
  get = std::move(onGet);
  imgIcon->SetSprite(id == CapsulePrize::PhoneFragments    ? spriteIPhone
                     : id == CapsulePrize::TabletFragments ? spriteIPad
                                                           : spriteRed);
  effectStar->SetActive(true);
}

void AcquireTwistedUI::OnGet() {
  // The panel may be destroyed while the video plays, so the callback checks its reference before
  // using it.
  AdControl::Instance().ShowRwAd({"ndj_tx_video", StillOpen()}, [self = Ref(this)] {
    if (self) self->Collect();
  });
}

void AcquireTwistedUI::Collect() {
  // Taken out before the panel hides and the action runs, so that an OnShow called from the action
  // can store a new one.
  const Action collect = std::exchange(get, {});
  Hide();
  effectStar->SetActive(false);
  RunAction(collect);
}

}  // namespace simmer

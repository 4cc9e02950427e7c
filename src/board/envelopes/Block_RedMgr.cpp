/*
 * Follows one piece from CreatRed until the pools report its return. LateUpdate holds the icon on
 * the piece; the return hides the icon, lowers isCompleteRed_ and, after a short wait, opens the
 * popups, whose end raises the flag again.
 */
#include "board/envelopes/Block_RedMgr.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/time/Tween.h"
#include "level/mode/PBMainGameMgr.h"
#include "restaurant/MainGameMgr.h"

namespace simmer {
namespace {

constexpr int kFirstLevel = 3;
constexpr float kGrowSeconds = 0.3f;
constexpr float kSecondsBeforeOpening = 0.2f;

}  // namespace

SIMMER_COMPONENT(Block_RedMgr);

void Block_RedMgr::Awake() {
  MonoSingleton::Awake();
  gamePools->OnReturned.Subscribe(*this, [this](Node& piece) { CheckIsHaveRed(piece); });
}

void Block_RedMgr::CreatRed(Node& piece) {
  // isCreat_ stays set once the envelope is gone, so later offers are ignored.
  if (isCreat_ || MainGameMgr::Instance().GetPlayingLevel() < kFirstLevel) return;
  isCreat_ = true;
  carrier_ = piece;
  icon_ = Instantiate("BlockRed", &GetNode());
  icon_->SetScale(0);
  tween::Scale(*icon_, 1, kGrowSeconds).Eased(Ease::OutBack);
}

void Block_RedMgr::LateUpdate() {
  if (!carrier_) return;
  icon_->SetPosition(carrier_->Position());
  icon_->Group().alpha = carrier_->Group().alpha;
}

void Block_RedMgr::CheckIsHaveRed(const Node& piece) {
  if (&piece != carrier_) return;
  // Clearing the carrier now keeps the icon from following the piece when the pool hands it out
  // again.
  RecycleAllRed();
  isCompleteRed_ = false;
  After(kSecondsBeforeOpening, [this] { Open(); });
}

void Block_RedMgr::Open() {
  // The callback may run after this component is gone, so it holds a Ref and tests it.
  PBMainGameMgr::Instance().ShowHb("xc_hb_video", {}, {}, [self = Ref(this)] {
    if (self) self->isCompleteRed_ = true;
  });
}

void Block_RedMgr::RecycleAllRed() {
  carrier_ = nullptr;
  if (icon_) icon_->SetActive(false);
}

}  // namespace simmer

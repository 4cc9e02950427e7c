/*
 * Builds red envelopes and wires analytics and the quest count into their callbacks. The caller's
 * action runs after the analytics event of opening, while collecting is counted separately through
 * CountCollected.
 */
#include "restaurant/manager/EnvelopeOffers.h"

#include "board/kit/KorvaneManager.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "foundation/util/ActiveExtension.h"
#include "restaurant/MainGameMgr.h"
#include "rewards/envelopes/RedEnvelope.h"
#include "screens/quests/MainTaskMgr.h"

namespace simmer {
namespace {

void CountCollected() { MainGameMgr::Instance().OpenHongBao(kQuestOpenEnvelopes, 1); }

}  // namespace

void EnvelopeOffers::Offer(const std::string& videoKey, const std::string& doubleKey, Action onOpen) {
  const auto open = [onOpen] {
    UmengDisMgr::Instance().CountOnNumber("lhb_get");
    RunAction(onOpen);
  };
  RedEnvelope{.placement = videoKey, .doubleKey = doubleKey, .onOpen = open, .onCollect = CountCollected}
      .Offer();
}

void EnvelopeOffers::OfferForWonLevel(Action onClick) {
  // The won level is the one before the last selected: with 8 selected, 7 is reported. Both events
  // use this captured number, so a later selection can't set them apart.
  const int wonLevel = KorvaneManager::Instance().lastSelectedLevel - 1;
  UmengDisMgr::Instance().CountOnPeoples("win_hb_show", wonLevel);
  const auto open = [=] {
    UmengDisMgr::Instance().CountOnPeoples("win_hb_get", wonLevel);
    RunAction(onClick);
  };
  RedEnvelope{.placement = "xc_win_hb_video",
              .doubleKey = "双倍key",
              .onOpen = open,
              .onDecline = onClick,
              .onCollect = CountCollected}
      .Offer();
}

}  // namespace simmer

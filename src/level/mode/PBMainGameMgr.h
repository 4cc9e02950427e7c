#pragma once

#include "engine/time/Observable.h"
#include "foundation/Singlton.h"
#include "level/mode/BoosterTutorial.h"
#include "level/mode/EnvelopeChain.h"
#include "level/mode/LevelStopwatch.h"

namespace simmer {

/// The level mode's manager: a front over its envelopes, its reports to the host and its tutorials.
class PBMainGameMgr : public Singlton<PBMainGameMgr> {
 public:
  PBMainGameMgr();

  /// Offers an envelope behind the video `videokey`. The interstitial `oneCloseid` follows when it is left
  /// unopened and `twoCloseid` when it is collected (empty for none); `closeCall` runs once either way.
  /// While another envelope is up, this one waits its turn.
  void ShowHb(std::string videokey, std::string oneCloseid = {}, std::string twoCloseid = {},
              Action closeCall = {}, bool isPasslevel = false);

  void CountLevel_Enter(int level) { stopwatch_.Enter(level); }
  void CountLevel_Eixt(int level, bool iswin) { stopwatch_.Exit(level, iswin); }
  void Video_StartTime();
  void Video_EndTime();

  /// Explains the level's new obstacle, once per installation.
  void CheckPlayingGuide();

  void SetPropHand(Node& hand) { tutorial_.SetHand(hand); }
  /// Points at boosters on the board, and restricts taps to them, unless that kind has been taught.
  void ShowPropGuide(const std::vector<Node*>& objs, PropGuideType type) { tutorial_.Show(objs, type); }
  bool IsOnlyClicGuideBlock() const { return tutorial_.IsRunning(); }
  bool IsTrueOnlyObj(const Node& obj) const { return tutorial_.PointsAt(obj); }
  void ClickOnlyObj() { tutorial_.End(); }

  /// Whether wins count towards the prize wheel; the parameter host may switch it off.
  Observable<bool> isOpenPassLevelLottery{true};

 private:
  void RequestLotterySwitch();

  EnvelopeChain envelopes_;
  LevelStopwatch stopwatch_;
  BoosterTutorial tutorial_;
};

}  // namespace simmer

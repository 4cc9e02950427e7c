#pragma once

#include "bridge/Callback.h"
#include "engine/core/Fields.h"
#include "foundation/Singlton.h"

namespace simmer {

/// When the older layer's splash, banner, feed and interstitials may show.
class GameADControl : public Singlton<GameADControl> {
 public:
  struct Data {
    bool IsFristEnterGame = true;
    SIMMER_FIELDS(IsFristEnterGame)
  };

  GameADControl();

  /// The first request of an installation shows nothing.
  void ShowSplash();
  /// The interstitial for a return from the background.
  void EnableAD();
  /// The red envelope for a return from the background.
  void EnableRed();
  void Exit();
  /// No banner shows before the tutorial is over.
  void Banner(bool isShow);
  /// No feed shows during a level.
  void ShowMsg(bool isShow);
  void ShowIntAd(const std::string& id, int showNums, Callback succ);
  void VedioIntAd(const std::string& id, int showNums, Callback succ);
  void SaveData() const;

 private:
  Data data_;
};

}  // namespace simmer

#pragma once

#include "level/panels/Win_pb_targetinfo.h"
#include "level/wheel/WinPanel_TabelSlider.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// Shows a won level's stars, reports the win, and leads on to the next level or first to the prize wheel.
class Gamepanel_win_pb : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  /// Ignored while the panel is filled already.
  void SetTargetinfo(int showStarts, int levels, Action clickContinue);

  Ref<Win_pb_targetinfo> Targetinfo;
  std::vector<Ref<Node>> Starts;
  Ref<Text> Levelinfos;
  Ref<Button> ContinueBtn, GotoLotteryBtn;
  Ref<WinPanel_TabelSlider> mWInpanlTabelSlider;

  SIMMER_BIND(UIBase, Targetinfo, Starts, Levelinfos, ContinueBtn, GotoLotteryBtn, mWInpanlTabelSlider)

 private:
  void Start() override;
  void GoToLottery();
  Routine ShowStars(int count);

  Action clickContinue_;
  bool isShowThis_ = false;
};

}  // namespace simmer

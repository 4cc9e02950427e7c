#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Offers the cash desk's takings, or more for a video. The opener's actions close it.
class EarnTableGetPanel : public UIBase {
 public:
  void Show() override;
  void SetInfo(std::string_view mcoins, std::string_view mReds, std::string dir);
  void AddListenToBtn(Action clickClsoe, Action clickVideo, Action clickGet);

  Ref<Button> CloseBtn_Button;
  Ref<Button> VideoBtn_Button;
  Ref<Button> GetBtn_Button;
  Ref<Text> CoinText_Text;
  Ref<Text> RedText_Text;
  Ref<Text> Dir;
  SIMMER_BIND(UIBase, CloseBtn_Button, VideoBtn_Button, GetBtn_Button, CoinText_Text, RedText_Text, Dir)

 private:
  void Start() override;

  Action mClickCloseBtn;
  Action mClickVideoBtn;
  Action mClickGetBtn;
};

}  // namespace simmer

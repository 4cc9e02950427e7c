#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Shows a sum of coins that a video would bring. The opener's actions ask for it, pay and close the panel.
class CoinOfferPanel : public UIBase {
 public:
  void Show() override;
  /// An empty `dir` leaves the caption as it is.
  void Setinfo(const std::string& coins, const std::string& dir, int num);
  void AddListenToBtn(Action clickClose, Action clickvideo);

  virtual void CloseBtn_Button_Logic();
  virtual void VideoBtn_Button_Logic();

  Ref<Button> CloseBtn_Button, VideoBtn_Button;
  Ref<Text> Dir_Text, coins_Text, Remains_Text;
  SIMMER_BIND(UIBase, CloseBtn_Button, VideoBtn_Button, Dir_Text, coins_Text, Remains_Text)

 protected:
  /// `feature` begins the names of its analytics events.
  explicit CoinOfferPanel(std::string feature) : feature_(std::move(feature)) {}
  void CountVideoTap() const;

  Action mCallback_close, mCallback_video;

 private:
  void Start() override;

  std::string feature_;
};

/// The gift behind the main screen's coin counter.
class GetMoneyPanel : public CoinOfferPanel {
 public:
  GetMoneyPanel() : CoinOfferPanel("cash_add") {}
};

/// The visitor's sponsorship.
class AdminGetMoneyPanel : public CoinOfferPanel {
 public:
  AdminGetMoneyPanel() : CoinOfferPanel("publicity") {}
  void VideoBtn_Button_Logic() override;
};

/// Opens when the player cannot afford something.
class MoneyNoEnoughPanel : public CoinOfferPanel {
 public:
  MoneyNoEnoughPanel() : CoinOfferPanel("cash_lack") {}
};

}  // namespace simmer

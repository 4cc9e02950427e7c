#pragma once

#include "screens/dialogs/RestaurantOnlyPanel.h"

namespace simmer {

/// What the two food dialogs share: food for a video, or from a level. The opener's actions close them.
class FoodOfferPanel : public RestaurantOnlyPanel {
 public:
  void SetInfo(std::string dir, std::string_view videosFoods);
  /// Without a third action there is no go button.
  void AddListenToBtn(Action clickClose, Action clickVideos, Action clickGotoGetFood);

  Ref<Button> CloseBtn_Button;
  Ref<Button> VideoBtn_Button;
  Ref<Button> GoGetFoodBtn_Button;
  Ref<Text> Dir_Text;
  Ref<Text> Foods_Text;
  SIMMER_BIND(UIBase, CloseBtn_Button, VideoBtn_Button, GoGetFoodBtn_Button, Dir_Text, Foods_Text)

 protected:
  void Start() override;
  void RefreshGoButton();
  virtual bool OffersLevel() const { return true; }

 private:
  Action mClickCloseBtn;
  Action mClickVideoBtn;
  Action mClickGotoGetFoodsBtn;
};

}  // namespace simmer

#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Where the player spends coins on the restaurant: a tab each for fixtures, dishes and staff.
class ManagePanel : public UIBase {
 public:
  /// Whether popularity was earned during this visit; it flies to its counter when the player leaves.
  static bool& isFlyRenqi();

  /// Always opens on the hall's fixtures.
  void Show() override;
  void Hide() override;
  void Init();

  void FixTogClick(bool isOn);
  void DishsTogClick(bool isOn);
  void StaffTogClick(bool isOn);
  void HallTogClick(bool isOn);
  void PrivateRoomTogClick(bool isOn);

  /// Starts the first of this screen's guides that is pending.
  void ThisPanelGuide();
  void RunGuide_3();
  /// Also tops the coins up to what the guide spends.
  void RunGuide_6();

  Ref<Toggle> fixTog, dishsTog, staffTog, hallTog, PrivateRoomTog;
  Ref<Button> exitBtn, roomContentBtn;
  Ref<Node> fixPart, dishsPart, staffPart, hallContent, dishsPartContent, staffPartContent;
  Ref<Node> dtOpen, dtClose, startFlyPos;
  Ref<Image> titleBg;
  Ref<Text> titleText, coinText;
  OptionalRef<Text> popularityText;
  /// The sprites of the three title plates.
  std::string zxIcon, dishIcon, staffIcon;
  SIMMER_BIND(UIBase, fixTog, dishsTog, staffTog, hallTog, PrivateRoomTog, exitBtn, roomContentBtn, fixPart,
              dishsPart, staffPart, hallContent, dishsPartContent, staffPartContent, dtOpen, dtClose,
              startFlyPos, titleBg, titleText, coinText, popularityText, zxIcon, dishIcon, staffIcon)

 private:
  void Start() override;
  void ShowBalances();
  void ShowTab(Toggle& tab, const Node& part, std::string_view plate, std::string title);
  void MarkHall(bool chosen);
  void Leave();
};

}  // namespace simmer

#pragma once

#include "engine/Widgets.h"

namespace simmer {

enum class ShowTalkBoxType { ShowDishes, ShowTalkBox, ShowFillPro };

/// What floats over a character's head: a spoken line, an ordered dish, a progress bar, an exclamation mark
/// or a red envelope. Each part shows on its own. Positions are in pixels from the bubble's centre.
class TalkBox : public Component {
 public:
  /// A dish's picture name, a line, or a bar's duration in seconds.
  using Payload = std::variant<std::string, float>;

  /// `time` is how long a line shows. A dish without `clickCallback` keeps the previous one.
  void ShowObj(ShowTalkBoxType type, const Payload& o, float time = 0, std::optional<Vec2> pos = {},
               Action clickCallback = {});
  void HideDishes();
  /// Takes a spoken line down early; its count on the screen is still given back when its time is up.
  void HideLine();
  void ShowGantanHao();
  void HideGanTanHao();
  /// While the envelope is up no line is spoken. Without `dir` it keeps its label.
  void ShowRedTalk(const std::optional<std::string>& dir, Action clickCallback);
  void HideRedTalk();

  Ref<Node> dishObj;
  Ref<Image> dish;
  Ref<Node> talkObj;
  /// Holds the spoken line, and rises over a dish that is showing.
  Ref<Node> talkLift;
  /// The rounded body of the spoken line, which slides along its tail to stay on the screen.
  Ref<Node> talkBody;
  Ref<Text> talkText;
  Ref<Node> fillObj;
  Ref<Image> fillPro;
  Ref<Node> gantanObj;
  Ref<Node> RedTalkObj;
  Ref<Button> RedTalkBtn;
  Ref<Text> RedDir;
  Ref<Button> ClickArea;

  /// The character that the bubble follows.
  Ref<Node> targetPos;
  /// What a press on the dish runs.
  Action mClickLogic;
  bool isShowingRedTalk = false;

  SIMMER_BIND(Component, dishObj, dish, talkObj, talkLift, talkBody, talkText, fillObj, fillPro, gantanObj,
              RedTalkObj, RedTalkBtn, RedDir, ClickArea)

 private:
  void Awake() override;
  void LateUpdate() override;
  void ShowDish(std::string_view picture, Action clickCallback);
  void ShowLine(const std::string& line, float seconds, std::optional<Vec2> pos);
  void ShowBar(float seconds, std::optional<Vec2> pos);
  void KeepLineInView();

  Vec2 talkDefaultPos_;
  Job barTimer_;
  bool isPressed_ = false;
};

}  // namespace simmer

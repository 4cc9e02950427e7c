#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The guide box of the level scene. It keeps taps off the board while it types.
class PlayGuidePanel : public Component {
 public:
  static PlayGuidePanel& Instance();

  /// With a second line the box stays in the way until it is tapped shut, and then runs `onComplete`. Without
  /// one it lets taps through to the board, and the caller hides it.
  void Show(std::string dir1, std::string dir2, Action onComplete = {});
  void Hide();

  bool IsBanClick() const { return isBanClick_; }
  bool IsAwaitingTap() const { return isCanClickBtn_; }

  Ref<Node> DirArea, Line;
  Ref<Text> Dir1, Dir2;
  Ref<Button> ClickArea;

  SIMMER_BIND(Component, DirArea, Line, Dir1, Dir2, ClickArea)

 private:
  void Awake() override;
  Routine Type(std::string text, std::string hint);

  bool isBanClick_ = false;
  bool isCanClickBtn_ = false;
  Vec2 defaultPosition_;
  Action onComplete_;
};

}  // namespace simmer

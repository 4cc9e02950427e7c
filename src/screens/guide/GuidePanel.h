#pragma once

#include "screens/guide/TeampControl.h"
#include "ui/panels/UIBase.h"
#include "ui/tips/HanderControl.h"

namespace simmer {

/// One step of the restaurant's tutorial.
struct GuideStep {
  /// Typed out beside the chef. Without it there is only the hand.
  std::string text;
  /// The second line, shown when the typing ends.
  std::string hint;
  /// Where the text box stands, in pixels from the centre.
  Vec2 boxPosition{0, -550};
  /// Drawn above the mask while the step is up.
  std::vector<Ref<Node>> lifted;
  /// The button that ends the step. Without one, a press anywhere does.
  Ref<Button> click;
  /// From that button to the hand, in world units.
  Vec2 handOffset;
  float maskAlpha = 1;
  Action onTyped;
  Action onComplete;
};

/// The restaurant's guide overlay: it dims all but what a step talks about, and waits for the player.
class GuidePanel : public UIBase {
 public:
  /// Whether a step is waiting for a button, which is then the only one that can be reached.
  static bool AsksForButton();

  void Show() override;
  /// Sets the step up, right after `Show`.
  void SetInfo(GuideStep step);
  /// Drops the step without completing it.
  void Hide() override;

  Ref<Node> Mask, HintArea, Line, DirArea, TempArea, Hander, peopleIcon;
  Ref<Text> Dir1, Dir2;
  Vec2 mPeopleHidePos{600, 222}, mPeopleShowPos{177, 222};
  SIMMER_BIND(UIBase, Mask, HintArea, Line, DirArea, TempArea, Hander, peopleIcon, Dir1, Dir2, mPeopleHidePos,
              mPeopleShowPos)

 private:
  void Awake() override;
  void Update() override;
  Routine Explain();
  Routine PointAtButton();
  void Complete(Action onComplete);
  void DropStep();

  std::optional<GuideStep> step_;
  std::optional<HanderControl> hand_;
  TeampControl lifted_;
  Job clickListener_;
};

}  // namespace simmer

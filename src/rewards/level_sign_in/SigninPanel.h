#pragma once

#include "engine/ui/Button.h"

namespace simmer {

/// What a sign-in screen does, apart from how it looks.
class SigninPanelBase {
 public:
  virtual ~SigninPanelBase() = default;

  virtual void ClickClose(Button& button) = 0;
  /// Fills `content` with a cell for each day, of which `item` is the first.
  virtual void RefreshUI(Node& content, Node& item) = 0;
  virtual void ClickSignBtn(Button& button) = 0;
};

/// Lays out and signs the level mode's days. SignInManager must have loaded its record.
class SigninPanel : public SigninPanelBase {
 public:
  /// Hides the panel that holds the button.
  void ClickClose(Button& button) override;
  /// Only the first call does anything.
  void RefreshUI(Node& content, Node& item) override;
  void ClickSignBtn(Button& button) override;

  Ref<Node> mContent, itemPreaf;
  /// The cell of the day that is due; empty after the last day.
  Ref<Node> mNeedSignItem;

 private:
  bool mIsCreatItem = false;
};

}  // namespace simmer

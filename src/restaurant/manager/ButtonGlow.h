#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace simmer {

class Button;
class MainPanel;
class Node;

/// A pooled effect that lies on a button of the main screen, and hides during levels.
class ButtonGlow {
 public:
  /// Does nothing while it is lit, or when there is no main screen.
  void Light(std::string_view effect, Ref<Button> MainPanel::* button);
  void PutOut();
  bool IsLit() const;

 private:
  Ref<Node> effect_;
};

}  // namespace simmer

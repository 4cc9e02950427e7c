#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace simmer {

/// One line of typed text, shown in its child "Text"; the child "Placeholder" shows while it is empty.
/// A tap starts the editing; Enter or a press elsewhere ends it.
class InputField : public Control {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  bool IsEditing() const { return editing_; }

  void Bind(Binder& binder) override;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 private:
  void Awake() override;
  void OnTap() override;
  void OnDisable() override { EndEdit(); }
  void Update() override;
  void Append(const std::string& typed);
  void EraseLast();
  void EndEdit();
  void ShowText() const;

  Ref<Text> label_;
  OptionalRef<Node> placeholder_;
  std::string text_;
  std::string composition_;
  int characterLimit_ = 64;
  bool editing_ = false;
};

}  // namespace simmer

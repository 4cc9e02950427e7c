#pragma once

#include "board/kit/Popup.h"
#include "engine/ui/Text.h"

namespace simmer {

/// A kit popup with one message.
class AlertPopup : public Popup {
 public:
  void SetText(std::string message) { text->SetText(std::move(message)); }

  Ref<Text> text;

  SIMMER_BIND(Popup, text)
};

}  // namespace simmer

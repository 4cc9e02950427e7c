#pragma once

#include "screens/dialogs/BookingPanel.h"

namespace simmer {

/// A guest's request for a banquet; the opener decides what accepting it does.
class WanyanYDPanel : public BookingPanel {
 public:
  void SetDir(std::string dir) { Dir->SetText(std::move(dir)); }
  void AddListenToBtn(Action closeBtn, Action videobtn, Action noBtn);
};

}  // namespace simmer

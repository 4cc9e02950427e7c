#pragma once

#include "screens/dialogs/BookingPanel.h"

namespace simmer {

/// A guest's request for a set meal. The restaurant takes no such orders, so it can only be declined.
class TaocanYDPanel : public BookingPanel {
 public:
  void Show() override;
};

}  // namespace simmer

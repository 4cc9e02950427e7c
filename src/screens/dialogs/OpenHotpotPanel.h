#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// The second of fanfare after which a hot sale starts.
class OpenHotpotPanel : public UIBase {
 public:
  /// How often it has been shown on this installation.
  static int OpenNumber();

  void Show() override;

 private:
  static void AutoHide();
};

}  // namespace simmer

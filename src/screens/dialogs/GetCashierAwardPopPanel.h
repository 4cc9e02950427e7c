#pragma once

#include "engine/ui/Image.h"
#include "screens/dialogs/NoticePanel.h"

namespace simmer {

/// A plain notice of the cash desk's takings, beside the desk that the hall shows.
class GetCashierAwardPopPanel : public NoticePanel {
 public:
  void Show() override;

  Ref<Image> desk;
  SIMMER_BIND(NoticePanel, desk)
};

}  // namespace simmer

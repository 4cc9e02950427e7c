#pragma once

#include "screens/dialogs/NoticePanel.h"

namespace simmer {

/// A plain notice of the cash desk's takings.
class GetCashierAwardPopPanel : public NoticePanel {};

}  // namespace simmer

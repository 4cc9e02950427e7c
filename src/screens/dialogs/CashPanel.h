#pragma once

#include "screens/dialogs/NoticePanel.h"

namespace simmer {

/// A plain notice about the cash desk.
class CashPanel : public NoticePanel {};

}  // namespace simmer

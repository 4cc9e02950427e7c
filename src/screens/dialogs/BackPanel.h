#pragma once

#include "screens/dialogs/NoticePanel.h"

namespace simmer {

/// Welcomes the player back.
class BackPanel : public NoticePanel {};

}  // namespace simmer

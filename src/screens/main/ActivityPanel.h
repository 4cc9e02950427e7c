#pragma once

#include "engine/Widgets.h"
#include "screens/dialogs/NoticePanel.h"

namespace simmer {

/// The notice board, which tells of the running events.
class ActivityPanel : public NoticePanel {};

}  // namespace simmer
